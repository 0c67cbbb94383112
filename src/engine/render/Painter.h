#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace engine
{

/// What a camera sees in the pass being drawn.
struct WorldView
{
    Mat4 view;
    Mat4 projection;
    Mat4 viewProjection;
    Vec3 position;
    /// Of the target, in pixels.
    Vec2 size;
    /// One bit for each layer that the camera draws.
    std::uint32_t layers = ~0u;
};

/// An engine system with drawing code of its own. It is called in every drawn frame for as long as it lives.
/// Calls start with premultiplied blending on, and face culling and depth writes off; a painter may change the
/// program, buffers, textures and scissor box, and leaves everything else as it found it.
class Painter
{
public:
    Painter();
    Painter(const Painter&) = delete;
    virtual ~Painter();

    /// Once for each camera, after the solid things and before the translucent ones, with the depth test on.
    virtual void PaintWorld(const WorldView&) {}
    /// Over the finished picture at the window's full size, with the depth test off.
    virtual void PaintScreen(Vec2 /*size*/) {}
};

}
