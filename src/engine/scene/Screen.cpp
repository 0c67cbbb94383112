/*
 * Holds the surface size in pixels, 1280 by 720 until SetSize brings another.
 */
#include "engine/scene/Screen.h"

#include "engine/core/RunLocal.h"

namespace engine::Screen
{
namespace
{

struct State
{
    Vec2 size{1280, 720};
};

RunLocal<State> state;

}

Vec2 Size()
{
    return state->size;
}

void SetSize(Vec2 pixels)
{
    // One side below 1 is enough to keep the old size.
    if (pixels.x >= 1 && pixels.y >= 1)
        state->size = pixels;
}

}
