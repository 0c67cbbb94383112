#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/DrawTally.h"

#include <GLES3/gl3.h>

#include <string_view>

/// What everything that draws shares. All of it needs a current context. Colours are blended premultiplied.
namespace engine::gl
{

/// Links a program from sources without a version line or default precision; `defines` goes before both.
/// Throws InvalidOperation with the compiler's message.
Name CompileProgram(std::string_view vertex, std::string_view fragment, std::string_view defines = {});

/// Binds the texture, first uploading what has changed. Its colours are premultiplied by alpha on the way;
/// a Gray texture is read from the red channel.
void Bind(const Texture& texture, int unit = 0);

/// Sets how the bound texture is filtered and wrapped.
void SetSampling(const Texture::Options& options);

inline void CountDraw(std::size_t triangles)
{
    ++Stats().drawCalls;
    Stats().triangles += int(triangles);
}

/// Describes and enables one attribute of the bound array buffer. Integer types are read as 0..1 or -1..1.
void Attribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset);

/// Binds the buffer and replaces its contents.
template <class List>
void Fill(GLenum target, GLuint buffer, const List& items, GLenum usage = GL_STREAM_DRAW)
{
    glBindBuffer(target, buffer);
    glBufferData(target, GLsizeiptr(items.size() * sizeof(items[0])), items.data(), usage);
}

/// For the program in use.
void SetUniform(GLuint program, const char* name, const Mat4& value);

inline void Switch(GLenum capability, bool on)
{
    on ? glEnable(capability) : glDisable(capability);
}

}
