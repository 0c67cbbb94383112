/*
 * Keeps an off-screen framebuffer and makes new storage only when the size or sample count differs
 * from the last call. Bind comes first: CopyOut reads the framebuffer and the size that it stored.
 */
#include "engine/render/detail/RenderTarget.h"

#include "engine/render/detail/Gl.h"

namespace engine::detail
{

namespace
{

gl::Name AttachStorage(GLenum attachment, GLenum format, glm::ivec2 size, int samples)
{
    gl::Name storage(gl::Name::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
    return storage;
}

}

void RenderTarget::Bind(glm::ivec2 size, int samples, unsigned texture)
{
    const bool fresh = !_framebuffer || size != _size || samples != _samples;
    if (fresh)
        _framebuffer = gl::Name(gl::Name::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    if (fresh)
        _depth = AttachStorage(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, samples);
    // A given texture is attached on each call, as it may be another one than last time. Without
    // one, a framebuffer that is not fresh keeps its colour attachment.
    if (texture)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    else if (fresh)
        _color = AttachStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    _size = size;
    _samples = samples;
}

void RenderTarget::CopyOut(glm::ivec2 size) const
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                      size == _size ? GL_NEAREST : GL_LINEAR);
}

}
