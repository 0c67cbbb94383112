/*
 * Trims, splits and replaces text and reads colours. Trim and Split return views into the caller's
 * text, which must outlive them; the others return values of their own.
 */
#include "engine/core/Strings.h"

#include <algorithm>

namespace engine::Strings
{

std::string_view Trim(std::string_view text)
{
    // In blank text nothing is found and npos is cut to the size, leaving an empty view. Below,
    // npos + 1 wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(WhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(WhiteSpace) + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    // Empty pieces are kept: "a,,b" gives "a", "" and "b", and empty text gives one empty piece.
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::string Replace(std::string text, std::string_view from, std::string_view to)
{
    // An empty `from` is found everywhere, so the loop would never end.
    if (from.empty())
        return text;
    // Goes on after the inserted text, so replacing "a" with "aa" ends.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string Lower(std::string text)
{
    for (char& letter : text)
        if (letter >= 'A' && letter <= 'Z')
            letter += 'a' - 'A';
    return text;
}

std::optional<Color> ParseColor(std::string_view text)
{
    static constexpr std::pair<std::string_view, std::uint32_t> names[] = {
        {"black", 0x000000},  {"white", 0xffffff},  {"red", 0xff0000},  {"green", 0x008000},
        {"blue", 0x0000ff},   {"yellow", 0xffff00}, {"cyan", 0x00ffff}, {"magenta", 0xff00ff},
        {"orange", 0xffa500}, {"purple", 0x800080}, {"grey", 0x808080}, {"brown", 0xa52a2a}};
    if (!text.starts_with('#'))
    {
        for (const auto& [name, rgb] : names)
            if (name == Lower(std::string(text)))
                return Color::Hex(rgb);
        return std::nullopt;
    }

    text.remove_prefix(1);
    std::string digits;
    // Short forms double each digit: "#f80" becomes "ff8800", then "ff8800ff" below.
    for (const char digit : text)
        digits.append(text.size() <= 4 ? 2 : 1, digit);
    if (digits.size() == 6)
        digits += "ff";
    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // Parsing stops at the first character that is not a hex digit, so ending early means bad
    // input.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end)
        return std::nullopt;
    return Color::Hex(rgba >> 8, float(rgba & 255) / 255);
}

}
