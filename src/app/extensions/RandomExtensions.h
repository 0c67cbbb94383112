#pragma once

#include "engine/Engine.h"

namespace Extensions::Array
{

void Shuffle(auto& array)
{
    Random::Shuffle(array);
}

}

namespace Extensions::Enum
{

/// One member of an enumeration that is numbered from 0 and ends in `Count`. The argument only names the type.
template <class T>
T RandomEnum(T /*en*/)
{
    static_assert(std::is_enum_v<T>, "random enum variable is not an enum");
    return T(Random::Below(0, int(T::Count)));
}

}
