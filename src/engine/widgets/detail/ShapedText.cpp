/*
 * Cuts a string into paragraphs at its newlines and each paragraph into runs of one face, which
 * Typeface turns into glyphs. Break then divides the glyphs into lines for a given width and keeps
 * the result until the width or the text changes. Lines are views into the glyph list, so a new
 * call to Shape leaves earlier ones dangling.
 */
#include "engine/widgets/detail/ShapedText.h"

#include "engine/core/Strings.h"
#include "engine/render/detail/DrawTally.h"
#include "engine/widgets/text/Arabic.h"
#include "engine/widgets/text/Utf8.h"

namespace engine::detail
{

namespace
{

/// Keeps a text whose room was measured from it on one line in spite of rounding.
constexpr float Slack = 1e-3f;

float WidthOf(std::span<const Glyph> glyphs)
{
    float width = 0;
    for (const Glyph& glyph : glyphs)
        width += glyph.advance;
    return width;
}

Face FaceFor(char32_t character, Face wanted)
{
    // ASCII stays in the wanted face without a lookup, so spaces split an Arabic phrase into
    // several runs unless the Arabic face was asked for. A character that neither face has also
    // keeps the wanted one and becomes a box.
    if (character < 0x80 || Typeface::Of(wanted).Has(character))
        return wanted;
    return Typeface::Of(Face::Arabic).Has(character) ? Face::Arabic : wanted;
}

/// Obeys the tag that `text` starts with and takes it off; false when there is none.
bool TakeTag(std::u32string_view& text, Glyph& pen, Face plain)
{
    if (!text.starts_with(U'<') || text.find(U'>') == text.npos)
        return false;

    const size_t length = text.find(U'>') + 1;
    const std::string tag = Utf8::Encode(text.substr(0, length));
    constexpr std::string_view colorTag = "<color=";
    // For "<color=red>" the prefix is 7 of 11 characters, and leaving off the closing bracket
    // gives 3, "red".
    const auto color = tag.starts_with(colorTag)
                           ? Strings::ParseColor(tag.substr(colorTag.size(), tag.size() - colorTag.size() - 1))
                           : std::nullopt;
    // Tags do not nest: a closing tag goes back to the plain face or to no color, however many
    // were opened. An unknown tag stays in the text and is drawn.
    if (tag == "<b>" || tag == "</b>")
        pen.face = tag == "<b>" ? Face::Bold : plain;
    else if (tag == "</color>")
        pen.color.reset();
    else if (color)
        pen.color = color;
    else
        return false;
    text.remove_prefix(length);
    return true;
}

/// Shapes the leading characters that one face can show, and takes them off.
void TakeRun(std::u32string_view& text, Glyph pen, bool stopAtTags, std::vector<Glyph>& glyphs)
{
    const Face face = FaceFor(text[0], pen.face);
    // The first character is taken unseen. It may be a '<' that TakeTag refused, and stopping at
    // it would keep the caller's loop from ever ending.
    size_t length = 1;
    while (length < text.size() && FaceFor(text[length], pen.face) == face && !(stopAtTags && text[length] == '<'))
        ++length;
    pen.face = face;
    Typeface::Of(face).Shape(text.substr(0, length), pen, glyphs);
    text.remove_prefix(length);
}

}

void ShapedText::Shape(std::string_view text, Font font, bool richText)
{
    ++gl::Stats().textsShaped;
    _glyphs.clear();
    _paragraphs.clear();
    _width = 0;
    // No clamped width is negative, so the next Break cannot mistake the old lines for current
    // ones.
    _brokenAt = -1;

    Glyph pen{.face = Face(font)};
    // Running up to and including the size gives an empty text one paragraph, and "a\n" two, the
    // second one empty.
    for (size_t start = 0; start <= text.size();)
    {
        const size_t end = std::min(text.find('\n', start), text.size());
        std::u32string characters = Utf8::Decode(text.substr(start, end - start));
        // Dropping control characters also takes off the '\r' of a Windows line end.
        std::erase_if(characters, [](char32_t character) { return character < ' '; });
        ShapeRemainingArabic(characters);

        const size_t begin = _glyphs.size();
        for (std::u32string_view rest = characters; !rest.empty();)
            if (!richText || !TakeTag(rest, pen, Face(font)))
                TakeRun(rest, pen, richText, _glyphs);

        // A single shaped Arabic character makes the whole paragraph right-to-left.
        _paragraphs.push_back({begin, _glyphs.size(), std::ranges::any_of(characters, IsShapedArabic)});
        _width = std::max(_width, WidthOf(std::span(_glyphs).subspan(begin)));
        start = end + 1;
    }
}

float ShapedText::LongestWord() const
{
    float longest = 0;
    for (const Paragraph& paragraph : _paragraphs)
    {
        float word = 0;
        for (size_t i = paragraph.begin; i < paragraph.end; ++i)
        {
            word = _glyphs[i].isSpace ? 0 : word + _glyphs[i].advance;
            longest = std::max(longest, word);
        }
    }
    return longest;
}

const std::vector<ShapedText::Line>& ShapedText::Break(float maxWidth)
{
    // More room than the longest paragraph needs changes nothing: for a text 10 wide, 12 and 15
    // both become 10 and reuse the same lines.
    maxWidth = std::clamp(maxWidth, 0.0f, _width);
    if (maxWidth == _brokenAt)
        return _lines;

    _brokenAt = maxWidth;
    _lines.clear();
    for (const Paragraph& paragraph : _paragraphs)
        BreakParagraph(paragraph, maxWidth + Slack);
    return _lines;
}

void ShapedText::BreakParagraph(const Paragraph& paragraph, float maxWidth)
{
    // A right-to-left paragraph is stored as it is drawn, so its first line is at its right end.
    const bool backwards = paragraph.rightToLeft;
    auto rest = std::span<const Glyph>(_glyphs).subspan(paragraph.begin, paragraph.end - paragraph.begin);
    const auto read = [&](size_t i) -> const Glyph& { return rest[backwards ? rest.size() - 1 - i : i]; };
    // The body runs once even for an empty paragraph, so a blank line keeps its place.
    do
    {
        size_t count = 0, lastSpace = 0;
        for (float width = 0; count < rest.size(); ++count)
        {
            if (read(count).isSpace)
                lastSpace = count;
            width += read(count).advance;
            // At least one glyph goes on a line, however narrow; otherwise the rest would never
            // shrink.
            if (width > maxWidth && count > 0)
                break;
        }
        // Go back to the last space, or cut the word if there is none. With advances of 1 and a
        // width of 4, "ab cd" overflows at index 4, returns to the space at 2 and gives "ab" and
        // "cd".
        if (count < rest.size() && lastSpace > 0)
            count = lastSpace;

        const auto line = backwards ? rest.last(count) : rest.first(count);
        _lines.push_back({line, WidthOf(line), backwards});
        while (count < rest.size() && read(count).isSpace)
            ++count;
        rest = backwards ? rest.first(rest.size() - count) : rest.subspan(count);
    } while (!rest.empty());
}

}
