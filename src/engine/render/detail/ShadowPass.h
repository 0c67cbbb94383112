#pragma once

#include "engine/render/detail/MeshQueue.h"

namespace engine
{
class Camera;
}

namespace engine::detail
{

class SceneLighting;

/// The sun's shadow map for the ground around a camera.
class ShadowPass
{
public:
    /// Draws the map and leaves it on texture unit 1. Answers with the matrix from the world into it.
    Mat4 Draw(const Camera& camera, const SceneLighting& lighting, MeshShaders& shaders);

private:
    void BindMap();

    MeshQueue _casters{MeshQueue::Order::Solid};
    Material _plain;
    gl::Name _map, _framebuffer;
};

}
