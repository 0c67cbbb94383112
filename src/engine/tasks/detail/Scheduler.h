#pragma once

#include "engine/tasks/detail/TaskState.h"

#include <array>

namespace engine::detail
{

/// Resumes waiting tasks, in the order in which they began to wait.
class Scheduler
{
public:
    ~Scheduler();
    static Scheduler& Current();

    void Add(std::shared_ptr<TaskState> task, ResumePoint point);
    void ResumeAt(ResumePoint point);
    /// Counts the visits to a point, so that a wait can tell a later visit from the running one.
    std::int64_t Visits(ResumePoint point) const { return _visits[static_cast<int>(point)]; }
    std::size_t WaitingCount() const;

    /// For a coroutine that stopped itself and is still on the stack.
    void DestroySoon(std::coroutine_handle<> coroutine);
    /// A failed task is reported only if nobody awaits it, which is not known when it fails at once.
    void ReportUnlessClaimed(std::shared_ptr<TaskState> task);

private:
    using Tasks = std::vector<std::shared_ptr<TaskState>>;

    /// Resumes the task if its wait is over. False once it needs no more looking at.
    static bool KeepsWaiting(TaskState& task);
    void TidyUp();

    std::array<Tasks, 3> _waiting;
    std::array<std::int64_t, 3> _visits{};
    std::vector<std::coroutine_handle<>> _stopped;
    Tasks _failed;
};

}
