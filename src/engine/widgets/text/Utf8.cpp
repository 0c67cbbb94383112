/*
 * Converts between UTF-8 bytes and code points, turning broken input into Replacement characters
 * instead of failing.
 */
#include "engine/widgets/text/Utf8.h"

#include <bit>

namespace engine::Utf8
{

namespace
{

/// Takes one character off the front of `text`.
char32_t TakeCharacter(std::string_view& text)
{
    const std::string_view bytes = text;
    // Only the first byte is taken until the sequence proves valid, so that the next call resumes
    // right behind it: E2 82 41 gives two Replacements and then an A.
    text.remove_prefix(1);

    const auto lead = static_cast<unsigned char>(bytes[0]);
    const size_t length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4 || length > bytes.size())
        return Replacement;

    // For E2 82 AC the lead has three ones, so its low 4 bits give 2; the next two bytes make that
    // 0x82 and then 0x20AC.
    char32_t value = lead & (0x7F >> length);
    for (const char byte : bytes.substr(1, length - 1))
    {
        if ((byte & 0xC0) != 0x80)
            return Replacement;
        value = value << 6 | (byte & 0x3F);
    }

    // The least value that needs each length. A smaller one, such as 0 from C0 80, was written
    // longer than necessary and is refused.
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < smallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return Replacement;
    text.remove_prefix(length - 1);
    return value;
}

}

std::u32string Decode(std::string_view text)
{
    std::u32string characters;
    characters.reserve(text.size());
    while (!text.empty())
        characters += TakeCharacter(text);
    return characters;
}

std::string Encode(std::u32string_view text)
{
    std::string bytes;
    for (const char32_t character : text)
    {
        // 0x20AC passes two of the three tests, so it gets two trailing bytes behind the lead E2.
        const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        constexpr unsigned char lead[] = {0, 0xC0, 0xE0, 0xF0};
        bytes += char(lead[trailing] | character >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i)
            bytes += char(0x80 | (character >> 6 * i & 0x3F));
    }
    return bytes;
}

}
