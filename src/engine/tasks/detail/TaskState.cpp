/*
 * Moves a task through its states: Begin ties it to its owner, the WaitFor calls decide whether it
 * suspends, Resume continues it, and End or BecomeStopped closes it. A running coroutine cannot be
 * destroyed, so Stop then only leaves a request that takes effect at the next wait. Tasks awaiting
 * this one are resumed when it ends and stopped when it is stopped.
 */
#include "engine/tasks/detail/TaskState.h"

#include "engine/tasks/Waits.h"
#include "engine/tasks/detail/Scheduler.h"

namespace engine::detail
{

void TaskState::Begin(Object& owner, std::coroutine_handle<> coroutine)
{
    _owner = owner;
    _coroutine = coroutine;
    owner._tasks.push_back(shared_from_this());
}

void TaskState::End()
{
    _coroutine = {};
    status = failure ? Status::Failed : Status::Finished;
    LeaveOwner();
    if (failure)
        Scheduler::Current().ReportUnlessClaimed(shared_from_this());
    for (const auto& waiter : std::exchange(_waiters, {}))
        waiter->Resume();
}

void TaskState::Stop()
{
    if (IsOver())
        return;
    // Leaving the owner's list may drop the last other reference to this state, which is still
    // used below.
    const auto self = shared_from_this();
    if (status == Status::Running)
    {
        _stopRequested = true;
        LeaveOwner();
        return;
    }
    BecomeStopped();
    std::exchange(_coroutine, {}).destroy();
}

void TaskState::BecomeStopped()
{
    status = Status::Stopped;
    _wait = nullptr;
    LeaveOwner();
    // A nested call on the same object is part of this task; another object's task goes on.
    if (const auto awaited = _awaited.lock(); awaited && awaited->_owner == _owner)
        awaited->Stop();
    for (const auto& waiter : std::exchange(_waiters, {}))
        waiter->Stop();
}

void TaskState::LeaveOwner()
{
    if (Object* owner = ObjectOf(_owner))
        std::erase_if(owner->_tasks, [this](const auto& task) { return task.get() == this; });
}

// True when the task was asked to stop, its owner is gone, or it is a routine whose owner cannot
// run routines now.
bool TaskState::EndsAtThisWait()
{
    const Object* owner = ObjectOf(_owner);
    if (!_stopRequested && owner && (!isRoutine || owner->CanRunRoutines()))
        return false;
    BecomeStopped();
    // The coroutine is still on the stack here, inside its `co_await`, so its frame can only be
    // destroyed later.
    Scheduler::Current().DestroySoon(std::exchange(_coroutine, {}));
    return true;
}

bool TaskState::WaitFor(Wait& wait)
{
    // Tested before the condition, which may use the owner.
    if (EndsAtThisWait())
        return true;
    if (wait.IsOver())
        return false;
    if (EndsAtThisWait()) // The condition may have stopped the task.
        return true;
    status = Status::Waiting;
    // Only a pointer is kept, so the wait must live as long as the suspension; a temporary in a
    // `co_await` does, being part of the coroutine's frame.
    _wait = &wait;
    Scheduler::Current().Add(shared_from_this(), wait.Point());
    return true;
}

bool TaskState::WaitFor(TaskState* other)
{
    if (other)
    {
        _awaited = other->weak_from_this();
        // Awaiting a task that was already stopped stops this one as well.
        _stopRequested |= other->status == Status::Stopped;
    }
    if (EndsAtThisWait())
        return true;
    if (!other || other->IsOver())
        return false;
    status = Status::Waiting;
    other->_waiters.push_back(shared_from_this());
    return true;
}

void TaskState::Resume()
{
    // A waiter may have been stopped before the task it awaited ended; its coroutine must not be
    // resumed then.
    if (status != Status::Waiting)
        return;
    status = Status::Running;
    _wait = nullptr;
    _coroutine.resume();
}

void TaskState::RethrowFailure()
{
    if (!failure)
        return;
    _failureClaimed = true;
    std::rethrow_exception(failure);
}

}
