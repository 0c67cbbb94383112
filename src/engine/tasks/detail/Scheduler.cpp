/*
 * Keeps one list of waiting tasks for each resume point and tests each list when its point is
 * visited. Destroying coroutines that stopped themselves and reporting failures are put off to the
 * end of the visit.
 */
#include "engine/tasks/detail/Scheduler.h"

#include "engine/core/RunLocal.h"
#include "engine/tasks/Waits.h"

namespace engine::detail
{

Scheduler::~Scheduler()
{
    TidyUp();
}

Scheduler& Scheduler::Current()
{
    static RunLocal<Scheduler> scheduler;
    return *scheduler;
}

void Scheduler::Add(std::shared_ptr<TaskState> task, ResumePoint point)
{
    _waiting[static_cast<int>(point)].push_back(std::move(task));
}

void Scheduler::ResumeAt(ResumePoint point)
{
    ++_visits[static_cast<int>(point)];
    Tasks& waiting = _waiting[static_cast<int>(point)];
    // The count is taken first, so a task that waits again during this visit is appended and
    // tested at the next one. Finished entries become null and are erased afterwards, which keeps
    // the indices valid.
    for (std::size_t i = 0, count = waiting.size(); i < count; ++i)
        if (!KeepsWaiting(*waiting[i]))
            waiting[i] = nullptr;
    std::erase(waiting, nullptr);
    TidyUp();
}

bool Scheduler::KeepsWaiting(TaskState& task)
{
    // A task stopped since it was added is dropped from the list here.
    if (task.status != TaskState::Status::Waiting)
        return false;

    // While its condition is tested the task counts as running, so that the condition cannot destroy itself.
    task.status = TaskState::Status::Running;
    bool isOver = false;
    try
    {
        isOver = task._wait->IsOver();
    }
    catch (...)
    {
        ReportUncaught(task._owner);
        // A condition that throws ends its task, as it would probably throw at each visit.
        task._stopRequested = true;
    }
    task.status = TaskState::Status::Waiting;

    // A Stop called while the condition ran could only leave a request; it is carried out now that
    // the task counts as waiting.
    if (task._stopRequested)
        task.Stop();
    else if (isOver)
        task.Resume();
    else
        return true;
    return false;
}

std::size_t Scheduler::WaitingCount() const
{
    return _waiting[0].size() + _waiting[1].size() + _waiting[2].size();
}

void Scheduler::DestroySoon(std::coroutine_handle<> coroutine)
{
    _stopped.push_back(coroutine);
}

void Scheduler::ReportUnlessClaimed(std::shared_ptr<TaskState> task)
{
    _failed.push_back(std::move(task));
}

void Scheduler::TidyUp()
{
    // The list is emptied before the loop, so destructors that stop further tasks add to a fresh
    // one.
    for (const auto coroutine : std::exchange(_stopped, {}))
        coroutine.destroy();
    // An awaiting task has had its chance to claim the failure by now.
    for (const auto& task : std::exchange(_failed, {}))
        if (!task->_failureClaimed)
            Guarded(task->_owner, [&] { task->RethrowFailure(); });
}

}
