/*
 * Cuts a type's name out of its function signature, from behind "T = " up to the closing bracket.
 */
#include "engine/core/TypeId.h"

namespace engine
{

std::string TypeId::Name() const
{
    const std::string_view text = signature; // "... [T = Name]"
    const std::size_t start = text.find("T = ") + 4;
    return std::string(text.substr(start, text.size() - start - 1));
}

}
