#pragma once

#include "engine/core/Math.h"
#include "engine/render/detail/GlName.h"

namespace engine::detail
{

/// An off-screen picture with depth and stencil.
class RenderTarget
{
public:
    /// Makes this the framebuffer drawn to, at that size. With `texture`, its colours go there.
    void Bind(glm::ivec2 size, int samples = 0, unsigned texture = 0);
    /// Copies the picture into the bound draw framebuffer. One with several samples cannot be stretched.
    void CopyOut(glm::ivec2 size) const;

private:
    gl::Name _framebuffer, _color, _depth;
    glm::ivec2 _size{0};
    int _samples = 0;
};

}
