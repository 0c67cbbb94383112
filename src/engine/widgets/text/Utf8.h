#pragma once

#include <string>
#include <string_view>

namespace engine::Utf8
{

inline constexpr char32_t Replacement = 0xFFFD;

/// Every byte that is not part of a valid sequence becomes one Replacement.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

}
