#pragma once

#include "engine/core/Strings.h"

namespace StringExtensions
{

/// The text up to its first blank. A single word comes back as it is, untrimmed.
inline std::string GetFirstWord(std::string_view text)
{
    const std::string_view trimmed = engine::Strings::Trim(text);
    if (trimmed.find_first_of(engine::Strings::WhiteSpace) == std::string_view::npos)
        return std::string(text);
    return std::string(trimmed.substr(0, trimmed.find(' ')));
}

}
