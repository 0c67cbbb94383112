/*
 * Ties a C++ coroutine to a TaskState that outlives its frame. The promise's constructor registers
 * the state with the owner, then the body runs at once up to its first wait. Its result or
 * exception is stored in the state, where handles can read it after the frame is gone.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/tasks/detail/TaskState.h"

#include <optional>

namespace engine::detail
{

template <class T>
struct ResultState : TaskState
{
    // Empty until the coroutine returns, so asking a running or stopped task for its result
    // throws.
    std::optional<T> result;
};

template <>
struct ResultState<void> : TaskState
{
};

// Takes an Object itself, or else what a Ref or pointer leads to, which must not be null.
template <class First>
Object& OwnerIn(First& first)
{
    if constexpr (std::derived_from<First, Object>)
        return const_cast<std::remove_const_t<First>&>(first);
    else
    {
        static_assert(
            requires { static_cast<Object&>(*first); },
            "A coroutine needs an owner: make it a method of an Object, or pass a Ref or pointer to one first. "
            "A lambda cannot be a coroutine.");
        return *first;
    }
}

template <class T>
class PromiseBase
{
public:
    TaskState& State() { return *_state; }

    std::suspend_never initial_suspend() { return {}; }
    void unhandled_exception() { _state->failure = std::current_exception(); }

    auto final_suspend() noexcept
    {
        struct Finish : std::suspend_always
        {
            PromiseBase& promise;

            void await_suspend(std::coroutine_handle<> coroutine) noexcept
            {
                // The promise and this awaiter live in the frame, so the state is moved out before
                // the frame is destroyed. End comes last because it resumes waiters, which may
                // then rely on the coroutine's locals being gone.
                const auto state = std::move(promise._state);
                coroutine.destroy();
                state->End();
            }
        };
        return Finish{{}, *this};
    }

protected:
    std::shared_ptr<ResultState<T>> _state = std::make_shared<ResultState<T>>();
};

template <class T>
struct ReturningPromise : PromiseBase<T>
{
    void return_value(T value) { this->_state->result.emplace(std::move(value)); }
};

template <>
struct ReturningPromise<void> : PromiseBase<void>
{
    void return_void() {}
};

template <class Handle, class T, bool IsRoutine>
class Promise : public ReturningPromise<T>
{
public:
    /// The compiler passes the coroutine's arguments, starting with `*this` for a method.
    template <class First, class... Rest>
    Promise(First& first, Rest&...)
    {
        this->_state->isRoutine = IsRoutine;
        this->_state->Begin(OwnerIn(first), std::coroutine_handle<Promise>::from_promise(*this));
    }

    // Called before the body runs, so `_state` is still there even when the coroutine ends without
    // waiting.
    Handle get_return_object() { return Handle(this->_state); }
};

}
