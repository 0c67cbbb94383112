#pragma once

#include "engine/core/Ref.h"

#include <functional>

namespace engine
{

namespace detail
{

struct Subscriber
{
    Subscriber(Lifetime owner) : owner(owner) { ++liveCount; }
    Subscriber(const Subscriber&) = delete;
    ~Subscriber() { --liveCount; }

    Lifetime owner;
    static inline std::size_t liveCount = 0;
};

/// Wraps `handler`, which takes either all of Args or nothing.
template <class... Args, class Handler>
std::function<void(const Args&...)> TakingAllOrNothing(Handler handler)
{
    if constexpr (std::invocable<Handler&, const Args&...>)
        return handler;
    else
        return [handler = std::move(handler)](const Args&...) mutable { handler(); };
}

/// Makes a handler of a method; a handler stays as it is.
template <class Owner, class Handler>
auto BindTo(const Owner& owner, Handler handler)
{
    if constexpr (std::is_member_function_pointer_v<Handler>)
        return [object = &*owner, handler](const auto&... args) -> decltype(void(((*owner).*handler)(args...))) {
            (object->*handler)(args...);
        };
    else
        return handler;
}

}

/// A way to end one subscription early. Dropping it ends nothing.
class Subscription
{
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<detail::Subscriber> subscriber) : _subscriber(std::move(subscriber)) {}

    void Cancel()
    {
        if (const auto subscriber = _subscriber.lock())
            subscriber->owner = {};
    }

    /// How many subscriptions are held in this process.
    static std::size_t LiveCount() { return detail::Subscriber::liveCount; }

private:
    std::weak_ptr<detail::Subscriber> _subscriber;
};

/// A notification, raised by calling it. Handlers run in the order they subscribed; one that throws does not keep
/// the others from running. A handler may subscribe, unsubscribe, raise again or destroy the event.
///
///     gold.OnChanged.Subscribe(this, [this](Decimal amount) { ... });
///     gold.OnChanged.Subscribe(this, &Hud::Refresh); // The arguments may be left out.
template <class... Args>
class Event
{
public:
    Event() = default;
    Event(Event&&) = default;
    Event& operator=(Event&&) = default;

    /// The subscription ends with `owner`: `this`, a Ref, a Scope or a behaviour's WhileEnabled().
    template <class Owner, class Handler>
    Subscription Subscribe(const Owner& owner, Handler handler) const
    {
        return Add(owner, detail::TakingAllOrNothing<Args...>(detail::BindTo(owner, std::move(handler))));
    }

    /// Ends every subscription of `owner`.
    void Unsubscribe(Lifetime owner) const
    {
        if (!_list)
            return;
        for (const auto& entry : _list->entries)
            if (entry->owner == owner)
                entry->owner = {};
    }

    void UnsubscribeAll() const
    {
        if (!_list)
            return;
        for (const auto& entry : _list->entries)
            entry->owner = {};
    }

    bool HasSubscribers() const
    {
        if (_list)
            for (const auto& entry : _list->entries)
                if (entry->owner.IsAlive())
                    return true;
        return false;
    }

    void operator()(const Args&... args) const { Raise(false, args...); }

    /// For a state rather than a happening: when a handler raises the event again, those who have not heard these
    /// arguments yet never will, so that nobody is left with the older ones.
    void Publish(const Args&... args) const { Raise(true, args...); }

private:
    using Function = std::function<void(const Args&...)>;

    struct Entry : detail::Subscriber
    {
        Entry(Lifetime owner, Function handler) : Subscriber(owner), handler(std::move(handler)) {}

        Function handler;
    };

    struct List
    {
        void DropEnded()
        {
            if (raising == 0)
                std::erase_if(entries, [](const auto& entry) { return !entry->owner.IsAlive(); });
        }

        std::vector<std::shared_ptr<Entry>> entries;
        int raising = 0;
        unsigned raiseCount = 0;
    };

    void Raise(bool endsWhenOvertaken, const Args&... args) const
    {
        if (!_list)
            return;
        const auto list = _list; // A handler may destroy the event.
        const unsigned thisRaise = ++list->raiseCount;
        ++list->raising;
        for (std::size_t i = 0, count = list->entries.size(); i < count; ++i)
        {
            const Entry& entry = *list->entries[i];
            if (entry.owner.IsAlive())
                Guarded(entry.owner, [&] { entry.handler(args...); });
            if (endsWhenOvertaken && list->raiseCount != thisRaise)
                break;
        }
        --list->raising;
        list->DropEnded();
    }

    Subscription Add(Lifetime owner, Function handler) const
    {
        if (!_list)
            _list = std::make_shared<List>();
        if (_list->entries.size() == _list->entries.capacity())
            _list->DropEnded();
        return Subscription(_list->entries.emplace_back(std::make_shared<Entry>(owner, std::move(handler))));
    }

    mutable std::shared_ptr<List> _list;
};

}
