#pragma once

#include "engine/core/Object.h"
#include "engine/core/TypeId.h"

#include <concepts>

namespace engine
{

namespace detail
{
[[noreturn]] void ThrowEmptyRef(const TypeId& type);
}

/// A handle to an Object, or to an interface of one. It reads as empty once the object is gone, and using an
/// empty one throws. T may be incomplete wherever the Ref is only stored and passed on.
template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer, Lifetime lifetime) : _pointer(pointer), _lifetime(lifetime) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : _pointer(object), _lifetime(LifetimeOf(object))
    {
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& object) : Ref(&object)
    {
    }

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _pointer(other.Get()), _lifetime(other)
    {
    }

    /// The object, or null. Do not keep the pointer beyond the current call.
    T* Get() const { return _lifetime.IsAlive() ? _pointer : nullptr; }

    T& operator*() const
    {
        if (!_lifetime.IsAlive()) [[unlikely]]
            detail::ThrowEmptyRef(TypeOf<T>);
        return *_pointer;
    }

    T* operator->() const { return &**this; }
    explicit operator bool() const { return _lifetime.IsAlive(); }
    operator Lifetime() const { return _lifetime; }

    /// The same object as another of its types; empty when it is not one.
    template <class U>
    Ref<U> As() const
    {
        U* other = dynamic_cast<U*>(Get());
        return other ? Ref<U>(other, _lifetime) : Ref<U>();
    }

    /// All empty Refs are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class U>
    static Lifetime LifetimeOf(U* object)
    {
        if constexpr (std::derived_from<U, Object>)
            return static_cast<const Object*>(object);
        else
            return dynamic_cast<const Object*>(object);
    }

    T* _pointer = nullptr;
    Lifetime _lifetime;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

/// Drops the Refs whose objects are gone.
template <class T>
void RemoveEmpty(std::vector<Ref<T>>& refs)
{
    std::erase_if(refs, [](const Ref<T>& ref) { return !ref; });
}

}
