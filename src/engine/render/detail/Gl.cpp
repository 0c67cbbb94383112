/*
 * Compiles shader programs, brings textures to the device and wraps a few state calls, counting
 * compilations and uploads in the run's DrawStats. CompileProgram builds both stages through
 * AttachShader and throws if either one or the link fails. Bind makes a texture's name on first
 * use and calls Upload when the copy is stale; Upload and SetSampling act on whatever texture is
 * bound, so the binding must come first.
 */
#include "engine/render/detail/Gl.h"

#include "engine/core/Error.h"
#include "engine/core/RunLocal.h"

#include <fmt/format.h>

#include <utility>

namespace engine::gl
{

namespace
{

RunLocal<DrawStats> stats;

void AttachShader(GLuint program, GLenum stage, std::string_view defines, std::string_view source)
{
    // GLSL ES wants the version on the very first line, so the defines can come only after it.
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);

    GLint compiled = 0;
    char message[2048] = "";
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    glAttachShader(program, shader);
    // An attached shader is merely marked here and goes with its program, so the throw below
    // leaves nothing behind.
    glDeleteShader(shader);
    if (!compiled)
        throw InvalidOperation(fmt::format("A shader does not compile: {}", message));
}

std::vector<std::uint8_t> Premultiplied(std::span<const std::uint8_t> rgba)
{
    std::vector<std::uint8_t> result(rgba.begin(), rgba.end());
    // i | 3 is the index of the pixel's alpha, for example 7 for bytes 4 to 6. Adding 127 rounds:
    // 200 at alpha 128 becomes 100.
    for (std::size_t i = 0; i < result.size(); ++i)
        if (i % 4 != 3)
            result[i] = std::uint8_t((rgba[i] * rgba[i | 3] + 127) / 255);
    return result;
}

void Upload(const Texture& texture)
{
    const Texture::Options options = texture.Settings();
    const bool gray = options.format == Texture::Format::Gray;
    const auto premultiplied = gray ? std::vector<std::uint8_t>() : Premultiplied(texture.Pixels());
    // Rows are tightly packed. The default alignment of 4 would misread a gray picture 5 texels
    // wide.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    ++Stats().texturesUploaded;
    Stats().texelsUploaded += texture.Width() * texture.Height();
    glTexImage2D(GL_TEXTURE_2D, 0, gray ? GL_R8 : GL_RGBA8, texture.Width(), texture.Height(), 0,
                 gray ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, gray ? texture.Pixels().data() : premultiplied.data());

    SetSampling(options);
    if (options.mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
}

}

Name CompileProgram(std::string_view vertex, std::string_view fragment, std::string_view defines)
{
    ++Stats().programsCompiled;
    // Owned from the start, so that a throw below also deletes the program.
    Name program(Name::Kind::Program);
    AttachShader(program, GL_VERTEX_SHADER, defines, vertex);
    AttachShader(program, GL_FRAGMENT_SHADER, defines, fragment);
    glLinkProgram(program);

    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked)
        return program;
    char message[2048] = "";
    glGetProgramInfoLog(program, sizeof message, nullptr, message);
    throw InvalidOperation(fmt::format("A shader program does not link: {}", message));
}

void Bind(const Texture& texture, int unit)
{
    Texture::DeviceCopy& copy = texture.deviceCopy;
    // A name from a forgotten context reads as 0 too, so the texture is then made anew.
    if (!copy.name)
        copy = {Name(Name::Kind::Texture)};
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (!std::exchange(copy.current, true))
        Upload(texture);
}

void SetSampling(const Texture::Options& options)
{
    const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // OpenGL's default filter expects mipmaps, and a texture without them would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void SetUniform(GLuint program, const char* name, const Mat4& value)
{
    // A name that the program lacks gives location -1, which OpenGL silently ignores.
    glUniformMatrix4fv(glGetUniformLocation(program, name), 1, GL_FALSE, &value[0][0]);
}

DrawStats& Stats()
{
    return *stats;
}

void Attribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset)
{
    glEnableVertexAttribArray(location);
    // The offset counts bytes within the bound buffer, although OpenGL takes it as a pointer.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, GLsizei(stride), reinterpret_cast<void*>(offset));
}

}
