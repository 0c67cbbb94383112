#pragma once

#include "engine/core/Math.h"

/// The surface that the game is shown on, real or not. Pixels start bottom-left.
namespace engine::Screen
{

Vec2 Size();
/// For the platform layer and tests. An empty size, as of a minimised window, is ignored.
void SetSize(Vec2 pixels);

inline Vec2 Center()
{
    return Size() * 0.5f;
}

}
