#pragma once

#include "engine/render/detail/MeshQueue.h"

namespace engine::detail
{

/// Gets the usual mesh shaders compiled while the game starts, so that the first customer or the first dusk does not
/// hold up a frame. Drivers finish compiling only at a draw call, so each variant draws a triangle of no area.
class ShaderRehearsal
{
public:
    ShaderRehearsal();

    /// Takes one variant at most. Call it once a frame, in the main camera's solid pass.
    void Step(MeshShaders& shaders);

private:
    MeshQueue _queue{MeshQueue::Order::Solid};
    Mesh _speck;
    Material _material;
    int _quality = -1;
    std::size_t _steps = 0;
};

}
