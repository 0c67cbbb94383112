#pragma once

#include <string>

namespace engine
{

/// Identifies a type, even an incomplete one.
struct TypeId
{
    const char* signature;

    std::string Name() const;
};

namespace detail
{
template <class T>
constexpr const char* Signature()
{
    return __PRETTY_FUNCTION__;
}
}

/// One object per type: compare the addresses.
template <class T>
inline constexpr TypeId TypeOf{detail::Signature<T>()};

}
