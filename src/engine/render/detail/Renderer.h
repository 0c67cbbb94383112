#pragma once

#include "engine/render/detail/OutlinePass.h"
#include "engine/render/detail/QualityLevel.h"
#include "engine/render/detail/RenderTarget.h"
#include "engine/render/detail/ShaderRehearsal.h"
#include "engine/render/detail/ShadowPass.h"
#include "engine/render/detail/Sketch.h"

namespace engine
{
class MeshRenderer;
}

namespace engine::detail
{

/// Draws the loaded scenes and the painters into the window. It changes nothing that the game can see.
class Renderer
{
public:
    void Draw(glm::ivec2 windowSize);
    /// Spends the next frames compiling the shaders that play will need.
    void CompileAhead() { _rehearsal.emplace(); }

private:
    /// One camera's turn at one target.
    struct Pass
    {
        const Camera& camera;
        const SceneLighting& lighting;
        glm::ivec2 size;
        bool sunShadows = false;
        /// For the meshes of this pass.
        std::size_t mostTriangles = std::numeric_limits<std::size_t>::max();
    };

    struct InView
    {
        /// Without a mesh once it is left out.
        MeshItem item;
        const MeshRenderer* renderer;
        /// The more, the smaller it is on the screen.
        float radiiAway;
        /// It has a far mesh, and is far enough to take it for the budget's sake.
        bool mayReduce;
    };

    void DrawTextureCameras();
    void DrawScreenCameras(const Camera& main, glm::ivec2 windowSize);
    /// Both answer with the triangles of the meshes and outlines that the pass draws.
    std::size_t DrawPass(const Pass& pass);
    std::size_t CollectMeshes(const Pass& pass, const WorldView& view);
    std::size_t ReduceToBudget(std::size_t triangles);
    std::size_t LeaveOutBeyond(std::size_t most, std::size_t triangles);
    void Queue(const MeshItem& item);
    void DrawSky(const Pass& pass, const WorldView& view);

    QualityLevel _quality{};
    MeshShaders _shaders;
    std::optional<ShaderRehearsal> _rehearsal;
    MeshQueue _solid{MeshQueue::Order::Solid};
    MeshQueue _translucent{MeshQueue::Order::BackToFront};
    std::vector<InView> _inView;
    /// What the last frames drew besides the meshes and outlines of the main camera: widgets, overlays, effects.
    std::size_t _otherTriangles = 0;
    std::size_t _mainTriangles = 0;
    Sketch _sky, _effects;
    ShadowPass _shadows;
    OutlinePass _outlines;
    RenderTarget _sceneTarget, _resolveTarget, _textureTarget;
    double _texturesDrawnAt = 0;
};

}
