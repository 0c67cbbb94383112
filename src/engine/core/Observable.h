#pragma once

#include "engine/core/Event.h"

namespace engine
{

/// A value that tells its subscribers when it changes. Setting the value it already has tells nobody.
template <class T>
class Observable
{
public:
    Observable() = default;
    Observable(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }

    void Set(T value)
    {
        if (value == _value)
            return;
        _value = value;
        OnChanged.Publish(value);
    }

    /// Calls `handler` with the current value at once, and then after every change.
    template <class Owner, class Handler>
    Subscription Subscribe(const Owner& owner, Handler handler) const
    {
        const auto call = detail::TakingAllOrNothing<T>(detail::BindTo(owner, std::move(handler)));
        const Subscription subscription = OnChanged.Subscribe(owner, call);
        Guarded(owner, [&] { call(T(_value)); });
        return subscription;
    }

    /// The changes alone, without the current value.
    Event<T> OnChanged;

private:
    T _value{};
};

}
