#pragma once

#include "engine/render/detail/OutlinePass.h"
#include "engine/render/detail/QualityLevel.h"
#include "engine/render/detail/RenderTarget.h"
#include "engine/render/detail/ShaderRehearsal.h"
#include "engine/render/detail/ShadowPass.h"
#include "engine/render/detail/Sketch.h"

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
    };

    /// A mesh in view that has a far version.
    struct Reducible
    {
        MeshItem item;
        const Mesh* farMesh;
        float radiiAway;
    };

    void DrawTextureCameras();
    void DrawScreenCameras(const Camera& main, glm::ivec2 windowSize);
    void DrawPass(const Pass& pass);
    void CollectMeshes(const Pass& pass, const WorldView& view);
    void ReduceToBudget(std::size_t triangles);
    void Queue(const MeshItem& item);
    void DrawSky(const Pass& pass, const WorldView& view);

    QualityLevel _quality{};
    MeshShaders _shaders;
    std::optional<ShaderRehearsal> _rehearsal;
    MeshQueue _solid{MeshQueue::Order::Solid};
    MeshQueue _translucent{MeshQueue::Order::BackToFront};
    std::vector<Reducible> _reducible;
    Sketch _sky, _effects;
    ShadowPass _shadows;
    OutlinePass _outlines;
    RenderTarget _sceneTarget, _resolveTarget, _textureTarget;
    double _texturesDrawnAt = 0;
};

}
