/*
 * Calls an object's `Construct` with one service per parameter, looked up by the parameter's type
 * without const and reference.
 */
#pragma once

#include "engine/core/TypeId.h"

#include <type_traits>

namespace engine
{

class Container;

namespace detail
{

// Passes the service as `void*`, so these templates need no more than the declaration of
// `Container`.
void* Resolve(Container& container, const TypeId& type);

template <class T>
T& Resolve(Container& container)
{
    return *static_cast<T*>(Resolve(container, TypeOf<T>));
}

template <class T, class Base, class Result, class... Params>
void CallWithServices(T& object, Result (Base::*method)(Params...), Container& container)
{
    (object.*method)(Resolve<std::remove_cvref_t<Params>>(container)...);
}

}

// False for a `Construct` that is private or overloaded, because its address cannot be taken here.
template <class T>
concept Injectable = requires { &T::Construct; };

/// Calls `object.Construct(...)`, finding each parameter in the container by its type.
template <Injectable T>
void Inject(T& object, Container& container)
{
    detail::CallWithServices(object, &T::Construct, container);
}

}
