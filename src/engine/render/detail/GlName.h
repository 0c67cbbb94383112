#pragma once

#include <cstdint>

namespace engine::gl
{

/// Owns one OpenGL name. It may outlive the context it was made in, and then reads as empty.
class Name
{
public:
    enum class Kind : std::uint8_t
    {
        Buffer,
        VertexArray,
        Texture,
        Framebuffer,
        Renderbuffer,
        Program
    };

    Name() = default;
    explicit Name(Kind kind);
    Name(Name&& other) noexcept;
    Name& operator=(Name&& other) noexcept;
    ~Name();

    /// 0 when empty.
    operator unsigned() const;

private:
    unsigned _id = 0;
    unsigned _context = 0;
    Kind _kind = Kind::Buffer;
};

/// Empties every Name; called just before the context is destroyed.
void ForgetContext();

}
