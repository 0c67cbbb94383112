#pragma once

#include "engine/render/Painter.h"
#include "engine/render/detail/MeshQueue.h"

namespace engine
{
class Outline;
}

namespace engine::detail
{

/// Draws each running Outline: its meshes are marked in the stencil, then drawn again a little fatter around the mark.
class OutlinePass
{
public:
    void Draw(const WorldView& view, PassUniforms uniforms, MeshShaders& shaders);
    /// What Draw will send for this view, before it does.
    std::size_t Triangles(const WorldView& view);

private:
    void Collect(const Outline& outline, const WorldView& view);

    MeshQueue _hulls{MeshQueue::Order::Solid};
    Material _plain{.doubleSided = true};
};

}
