#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/detail/GlName.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine
{

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture. Rows run from the top, and (0, 0) is the top-left corner in texture coordinates too.
class Texture
{
public:
    enum class Format
    {
        Rgba, ///< sRGB with straight alpha
        Gray
    };

    struct Options
    {
        Format format = Format::Rgba;
        bool repeat = false;
        bool mipmaps = false;
    };

    /// The picture at an asset path such as "pictures/coin.png", read once in a run.
    /// One that is missing or broken is logged and comes back as a checkerboard.
    static TexturePtr Load(std::string_view path);
    /// The same from the bytes of a PNG or JPEG file; `name` is for the log.
    static TexturePtr FromFile(std::string bytes, std::string_view name, Options options);
    /// A picture to fill with Write, SetPixel or a camera; all zero at first.
    static TexturePtr Create(int width, int height, Options options);
    static TexturePtr Create(int width, int height) { return Create(width, height, {}); }

    const std::string& Name() const { return _name; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return {_width, _height}; }
    const Options& Settings() const { return _options; }

    std::span<const std::uint8_t> Pixels() const;
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    /// Replaces a rectangle with tightly packed rows.
    void Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);

    /// The renderer's.
    mutable struct DeviceCopy
    {
        gl::Name name;
        bool current = false;
    } deviceCopy;

private:
    int Channels() const { return _options.format == Format::Rgba ? 4 : 1; }
    void RequireInside(int x, int y, int width, int height) const;
    void Decode() const;

    std::string _name;
    int _width = 0;
    int _height = 0;
    Options _options;
    // A file is decoded when its pixels are first wanted, which a headless run never does.
    mutable std::string _file;
    mutable std::vector<std::uint8_t> _pixels;
};

}
