/*
 * Holds pictures in memory, either made blank or kept as file bytes until their pixels are needed.
 * FromFile reads just the size from the header; Pixels and Write go through Decode, which swaps
 * the bytes for pixels. A picture that fails at either stage becomes a checkerboard, so a texture
 * always has a size and pixels to match. Writing marks the renderer's copy as out of date.
 */
#include "engine/render/Texture.h"

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/detail/AssetCache.h"

#include <stb_image.h>

#include <utility>

namespace engine
{

namespace
{

constexpr int LargestSide = 8192;

RunLocal<detail::AssetCache<Texture>> cache;

std::vector<std::uint8_t> Checkerboard(int width, int height)
{
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            // Integer division makes a 4 by 4 board. At 64 pixels wide a square is 16 across, so x
            // = 20, y = 0 gives 1 + 0, which is odd and dark.
            const std::uint8_t shade = (x * 4 / width + y * 4 / height) % 2 ? 40 : 255;
            pixels.insert(pixels.end(), {shade, 0, shade, 255});
        }
    return pixels;
}

const stbi_uc* Bytes(const std::string& file)
{
    return reinterpret_cast<const stbi_uc*>(file.data());
}

}

TexturePtr Texture::Load(std::string_view path)
{
    // A file that cannot be read becomes empty bytes, which FromFile answers with the
    // checkerboard. All who load a path share one texture, so a Write by one is seen by the
    // others.
    return cache->Get(path,
                      [&] { return FromFile(Files::Read(Files::Asset(path)).value_or(""), path, {.mipmaps = true}); });
}

TexturePtr Texture::FromFile(std::string bytes, std::string_view name, Options options)
{
    auto texture = std::make_shared<Texture>();
    texture->_name = name;
    texture->_options = options;
    // Overrides the caller's format, because Decode always asks for four channels.
    texture->_options.format = Format::Rgba;

    int &width = texture->_width, &height = texture->_height;
    if (stbi_info_from_memory(Bytes(bytes), int(bytes.size()), &width, &height, nullptr) &&
        std::min(width, height) > 0 && std::max(width, height) <= LargestSide)
    {
        texture->_file = std::move(bytes);
        return texture;
    }
    Log::Error("Cannot load the picture {}", name);
    // Replaces whatever the header check left in the two sizes.
    width = height = 64;
    texture->_pixels = Checkerboard(width, height);
    return texture;
}

TexturePtr Texture::Create(int width, int height, Options options)
{
    if (std::min(width, height) < 1 || std::max(width, height) > LargestSide)
        throw InvalidOperation(fmt::format("A texture cannot be {}x{}", width, height));
    auto texture = std::make_shared<Texture>();
    texture->_width = width;
    texture->_height = height;
    texture->_options = options;
    texture->_pixels.resize(std::size_t(width) * height * texture->Channels());
    return texture;
}

std::span<const std::uint8_t> Texture::Pixels() const
{
    Decode();
    return _pixels;
}

Color Texture::Pixel(int x, int y) const
{
    RequireInside(x, y, 1, 1);
    const std::uint8_t* pixel = &Pixels()[(y * _width + x) * Channels()];
    if (_options.format == Format::Gray)
        return Colors::White * (pixel[0] / 255.0f);
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Texture::SetPixel(int x, int y, Color color)
{
    const Bytes4 bytes = ToBytes(color);
    // A gray texture has one channel, so it stores the red byte and ignores the others.
    Write(x, y, 1, 1, std::span(&bytes.x, Channels()));
}

void Texture::Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels)
{
    // Comes first because the size arithmetic below relies on numbers that are not negative.
    RequireInside(x, y, width, height);
    const std::size_t rowSize = std::size_t(width) * Channels();
    if (pixels.size() < rowSize * height)
        throw InvalidOperation("Too few pixels for the rectangle");
    // Must come before the copy: a later decode would replace the pixels just written.
    Decode();
    // The source steps by the rectangle's own row, the target by the texture's full width.
    for (int row = 0; row < height; ++row)
        std::copy_n(pixels.begin() + row * rowSize, rowSize, _pixels.begin() + ((y + row) * _width + x) * Channels());
    deviceCopy.current = false;
}

void Texture::RequireInside(int x, int y, int width, int height) const
{
    if (std::min({x, y, width, height}) < 0 || x + width > _width || y + height > _height)
        throw InvalidOperation("The rectangle lies outside the texture");
}

void Texture::Decode() const
{
    if (_file.empty())
        return;
    // Emptying the member first means that decoding is tried once, whether or not it succeeds, and
    // the encoded bytes are freed on return.
    const std::string file = std::exchange(_file, {});
    int width = 0, height = 0;
    stbi_uc* pixels = stbi_load_from_memory(Bytes(file), int(file.size()), &width, &height, nullptr, 4);
    // A file can have a good header and broken contents. The size must also agree with the one
    // already given out, since pixel offsets are computed from it.
    if (pixels && width == _width && height == _height)
    {
        _pixels.assign(pixels, pixels + width * height * 4);
    }
    else
    {
        Log::Error("Cannot load the picture {}", _name);
        _pixels = Checkerboard(_width, _height);
    }
    stbi_image_free(pixels);
}

void detail::ReleaseUnusedTextures()
{
    cache->ReleaseUnused();
}

}
