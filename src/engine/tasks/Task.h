#pragma once

#include "engine/tasks/Waits.h"
#include "engine/tasks/detail/Promise.h"

namespace engine
{

/// A coroutine. Calling it runs it at once up to its first wait; the handle may be dropped, kept or awaited.
///
///     Task<> Shop::Open()
///     {
///         co_await WaitUntil([this] { return _saves->IsInited; });
///         co_await Seconds(0.5);
///     }
///
/// Its owner is the Object whose method it is, or else its first parameter, and it ends with that owner.
/// Take parameters by value. A task that awaits a stopped task is stopped too. An exception goes to whoever awaits
/// the task, and to the log when nobody does.
template <class T = void>
class Task
{
public:
    using promise_type = detail::Promise<Task, T, false>;

    /// A task that is already over.
    Task() = default;
    explicit Task(std::shared_ptr<detail::ResultState<T>> state) : _state(std::move(state)) {}

    bool IsRunning() const { return _state && !_state->IsOver(); }
    /// Over for any reason: finished, failed or stopped.
    bool IsDone() const { return !IsRunning(); }

    /// From inside the task itself, this takes effect at its next wait.
    void Stop() const
    {
        if (_state)
            _state->Stop();
    }

    /// What a finished task returned; throws what a failed one threw.
    T Result() const
    {
        if (_state)
            _state->RethrowFailure();
        if constexpr (!std::is_void_v<T>)
            return (_state ? _state->result : std::nullopt).value();
    }

    auto operator co_await() const { return Awaiter{*this}; }

private:
    friend class Behaviour;

    struct Awaiter
    {
        Task task;

        bool await_ready() const { return false; }
        template <class Promise>
        bool await_suspend(std::coroutine_handle<Promise> coroutine)
        {
            return coroutine.promise().State().WaitFor(task._state.get());
        }
        T await_resume() const { return task.Result(); }
    };

    std::shared_ptr<detail::ResultState<T>> _state;
};

/// A task of a behaviour that also ends when the behaviour's node is switched off.
class Routine : public Task<>
{
public:
    using promise_type = detail::Promise<Routine, void, true>;
    using Task::Task;
};

}
