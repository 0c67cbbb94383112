#include "engine/widgets/text/Arabic.h"

#include "engine/widgets/text/Utf8.h"

#include <fribidi.h>

#include <algorithm>
#include <vector>

namespace engine
{

namespace
{

/// Private-use characters stand in for the pieces that must not be turned round.
constexpr char32_t FirstStandIn = 0xF0000;
constexpr char32_t ArabicIndicZero = 0x660;

/// Without the lone hamza, which shaping leaves as it is.
bool IsPlainLetter(char32_t character)
{
    return character >= 0x622 && character <= 0x64A && character != 0x640;
}

bool IsDiacritic(char32_t character)
{
    return (character >= 0x64B && character <= 0x65F) || character == 0x670;
}

std::u32string ToVisualOrder(std::u32string_view line)
{
    std::vector<FriBidiChar> logical(line.begin(), line.end());
    std::erase_if(logical, IsDiacritic);
    std::vector<FriBidiChar> visual(logical.size());
    // One Arabic letter anywhere makes the whole line run from the right, even if it starts with
    // Latin text.
    FriBidiParType direction = std::ranges::any_of(line, IsPlainLetter) ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    // An empty line never reaches FriBidi; it and a failed call return the characters in typed
    // order, without diacritics.
    if (logical.empty() || !fribidi_log2vis(logical.data(), FriBidiStrIndex(logical.size()), &direction, visual.data(),
                                            nullptr, nullptr, nullptr))
        return {logical.begin(), logical.end()};

    // A ligature leaves a filler where its second letter was.
    std::erase(visual, FRIBIDI_CHAR_FILL);
    return {visual.begin(), visual.end()};
}

/// The length of the placeholder or escaped quote that `text` starts with, or 0.
size_t WholePieceLength(std::u32string_view text)
{
    if (text.starts_with(U"\\\""))
        return 2;
    const size_t end = text.starts_with(U'{') ? text.find(U'}') : text.npos;
    return end == text.npos ? 0 : end + 1;
}

// In `{0} 25` the placeholder becomes 0xF0000 and the digits become 0x662 and 0x665, while the 0
// within the braces stays as it is for the formatter.
std::u32string ShapeLine(std::u32string_view line)
{
    std::vector<std::u32string_view> pieces;
    std::u32string logical;
    while (!line.empty())
    {
        const size_t length = WholePieceLength(line);
        if (length > 0)
        {
            logical += char32_t(FirstStandIn + pieces.size());
            pieces.push_back(line.substr(0, length));
        }
        else
            logical += line[0] >= '0' && line[0] <= '9' ? line[0] - '0' + ArabicIndicZero : line[0];
        line.remove_prefix(std::max<size_t>(length, 1));
    }

    std::u32string shaped;
    for (const char32_t character : ToVisualOrder(logical))
    {
        if (character >= FirstStandIn && character - FirstStandIn < pieces.size())
            shaped += pieces[character - FirstStandIn];
        else
            shaped += character;
    }
    return shaped;
}

}

std::string ShapeArabic(std::string_view text)
{
    std::string shaped;
    while (true)
    {
        // Lines are cut apart before they are turned round, so that the first one stays on top.
        const size_t end = text.find('\n');
        shaped += Utf8::Encode(ShapeLine(Utf8::Decode(text.substr(0, end))));
        if (end == text.npos)
            return shaped;
        shaped += '\n';
        text.remove_prefix(end + 1);
    }
}

bool detail::IsShapedArabic(char32_t character)
{
    return (character >= 0xFB50 && character <= 0xFDFF) || (character >= 0xFE70 && character <= 0xFEFC);
}

void detail::ShapeRemainingArabic(std::u32string& line)
{
    const auto first = std::ranges::find_if(line, IsPlainLetter);
    if (first == line.end())
        return;
    if (std::ranges::none_of(line, IsShapedArabic))
    {
        line = ToVisualOrder(line);
        return;
    }
    // Part of the line is already in drawing order and must not be turned again, so only the
    // stretch from the first plain letter to the last is replaced.
    const auto last = std::find_if(line.rbegin(), line.rend(), IsPlainLetter).base();
    line.replace(first, last, ToVisualOrder({first, last}));
}

}
