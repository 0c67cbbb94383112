/*
 * Makes, moves and deletes OpenGL names, each stamped with the number of the context it was made
 * in. ForgetContext raises that number, and from then on older names read as 0 and their
 * destructors delete nothing.
 */
#include "engine/render/detail/GlName.h"

#include <GLES3/gl3.h>

#include <utility>

namespace engine::gl
{

namespace
{
// The window outlives a run of the game, so this is not run-local.
unsigned currentContext = 1;
}

Name::Name(Kind kind) : _context(currentContext), _kind(kind)
{
    switch (kind)
    {
    case Kind::Buffer:
        glGenBuffers(1, &_id);
        break;
    case Kind::VertexArray:
        glGenVertexArrays(1, &_id);
        break;
    case Kind::Texture:
        glGenTextures(1, &_id);
        break;
    case Kind::Framebuffer:
        glGenFramebuffers(1, &_id);
        break;
    case Kind::Renderbuffer:
        glGenRenderbuffers(1, &_id);
        break;
    case Kind::Program:
        _id = glCreateProgram();
        break;
    }
}

Name::Name(Name&& other) noexcept
{
    *this = std::move(other);
}

Name& Name::operator=(Name&& other) noexcept
{
    // Swapping hands the old name to the other object, whose destructor deletes it. A freshly
    // constructed target passes on its empty defaults.
    std::swap(_id, other._id);
    std::swap(_context, other._context);
    std::swap(_kind, other._kind);
    return *this;
}

Name::~Name()
{
    // The id of a lost context may since have been given to another object, which must not be
    // deleted.
    if (!*this)
        return;
    switch (_kind)
    {
    case Kind::Buffer:
        glDeleteBuffers(1, &_id);
        break;
    case Kind::VertexArray:
        glDeleteVertexArrays(1, &_id);
        break;
    case Kind::Texture:
        glDeleteTextures(1, &_id);
        break;
    case Kind::Framebuffer:
        glDeleteFramebuffers(1, &_id);
        break;
    case Kind::Renderbuffer:
        glDeleteRenderbuffers(1, &_id);
        break;
    case Kind::Program:
        glDeleteProgram(_id);
        break;
    }
}

Name::operator unsigned() const
{
    return _context == currentContext ? _id : 0;
}

void ForgetContext()
{
    ++currentContext;
}

}
