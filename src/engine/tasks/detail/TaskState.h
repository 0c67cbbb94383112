#pragma once

#include "engine/core/Object.h"

#include <coroutine>
#include <exception>
#include <utility>

namespace engine
{
class Wait;
}

namespace engine::detail
{

/// The points of a frame at which waiting tasks are looked at.
enum class ResumePoint
{
    Frame,
    PhysicsStep,
    EndOfFrame
};

/// What a coroutine shares with its owner, its handles and the scheduler.
class TaskState : public std::enable_shared_from_this<TaskState>
{
public:
    enum class Status
    {
        Running,
        Waiting,
        Finished,
        Failed,
        Stopped
    };

    void Begin(Object& owner, std::coroutine_handle<> coroutine);
    /// Called once the coroutine has run to its end and its frame is gone.
    void End();
    void Stop();

    /// These two answer whether the coroutine has to suspend.
    bool WaitFor(Wait& wait);
    bool WaitFor(TaskState* other);
    /// Throws what ended the task, which then no longer counts as uncaught.
    void RethrowFailure();

    bool IsOver() const { return status >= Status::Finished; }

    Status status = Status::Running;
    bool isRoutine = false;
    /// Set for a named delayed call.
    std::string name;
    std::exception_ptr failure;

private:
    friend class Scheduler;

    bool EndsAtThisWait();
    void Resume();
    void BecomeStopped();
    void LeaveOwner();

    Lifetime _owner;
    std::coroutine_handle<> _coroutine;
    Wait* _wait = nullptr;
    std::weak_ptr<TaskState> _awaited;
    std::vector<std::shared_ptr<TaskState>> _waiters;
    bool _stopRequested = false;
    bool _failureClaimed = false;
};

}
