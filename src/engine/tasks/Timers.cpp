/*
 * Delayed and repeated calls, written as coroutines that end with their first parameter, the
 * owner.
 */
#include "engine/tasks/Timers.h"

#include "engine/core/Time.h"

namespace engine
{

Task<> After(Ref<Object>, float seconds, std::function<void()> call)
{
    co_await Seconds(seconds);
    call();
}

Task<> Every(Ref<Object> owner, float interval, std::function<void()> call)
{
    return Every(owner, interval, interval, std::move(call));
}

Task<> Every(Ref<Object> owner, float delay, float interval, std::function<void()> call)
{
    // Adding to `due`, not to the current time, keeps a late frame from shifting later calls.
    for (double due = Time::Now() + delay;; due += interval)
    {
        co_await Deadline(&Time::Now, due);
        Guarded(owner, call);
    }
}

}
