#pragma once

#include "engine/core/Math.h"
#include "engine/widgets/text/TextStyle.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine::detail
{

enum class Face : std::uint8_t
{
    Regular,
    Bold,
    Icons,
    Arabic
};

/// Lengths are in ems, so one shaping serves every size.
struct Glyph
{
    Face face = Face::Regular;
    std::uint16_t id = 0;
    bool isSpace = false;
    float advance = 0;
    std::optional<Color> color;
};

struct GlyphBitmap
{
    int width = 0, height = 0;
    /// Of the top-left pixel, from the pen; y is up.
    int left = 0, top = 0;
    std::vector<std::uint8_t> coverage;
};

/// One font file. When that is missing or broken, every character is a box.
class Typeface
{
public:
    static Typeface& Of(Face face);

    explicit Typeface(std::string_view fileName);
    ~Typeface();

    bool Has(char32_t character) const;
    /// Appends the glyphs of `text`, which is in left-to-right order already.
    void Shape(std::u32string_view text, Glyph pattern, std::vector<Glyph>& glyphs);
    GlyphBitmap Rasterize(std::uint16_t id, int pixelsPerEm);

private:
    struct Libraries;
    std::unique_ptr<Libraries> _libraries;
};

}
