#pragma once

#include <string>
#include <string_view>

namespace engine
{

/// The text as it is drawn from left to right: joined letter forms, no diacritics, Arabic-Indic digits.
/// Placeholders such as {0} and backslash-quote pairs stay whole, so the result can still be formatted.
/// A label shows it as it is and wraps it from the right.
std::string ShapeArabic(std::string_view text);

namespace detail
{
/// Whether the character is a letter form, which only shaping produces.
bool IsShapedArabic(char32_t character);
/// Shapes the letters of one line that nobody has shaped yet, such as a name the player typed.
void ShapeRemainingArabic(std::u32string& line);
}

}
