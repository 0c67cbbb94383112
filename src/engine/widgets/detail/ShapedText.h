#pragma once

#include "engine/widgets/detail/Typeface.h"

#include <span>

namespace engine::detail
{

/// A text turned into glyphs once, and broken into lines as often as its room changes. Lengths are in ems.
class ShapedText
{
public:
    static constexpr float LineHeight = 1.3f;

    struct Line
    {
        /// From left to right.
        std::span<const Glyph> glyphs;
        float width = 0;
        bool rightToLeft = false;
    };

    ShapedText() = default;
    ShapedText(const ShapedText&) = delete;

    void Shape(std::string_view text, Font font, bool richText);
    /// In the order of the text, spaces too.
    std::span<const Glyph> Glyphs() const { return _glyphs; }
    /// The width of the longest paragraph.
    float Width() const { return _width; }
    /// The width below which a word has to be cut.
    float LongestWord() const;
    /// From top to bottom. Valid until the next call.
    const std::vector<Line>& Break(float maxWidth);

private:
    struct Paragraph
    {
        size_t begin, end;
        bool rightToLeft;
    };

    void BreakParagraph(const Paragraph& paragraph, float maxWidth);

    std::vector<Glyph> _glyphs;
    std::vector<Paragraph> _paragraphs;
    std::vector<Line> _lines;
    float _width = 0;
    float _brokenAt = -1;
};

}
