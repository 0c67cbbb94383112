/*
 * Each wait notes a frame, visit count or time when it is made and later compares it.
 */
#include "engine/tasks/Waits.h"

#include "engine/core/Time.h"
#include "engine/tasks/detail/Scheduler.h"

namespace engine
{

NextFrame::NextFrame() : _frame(Time::FrameCount()) {}

bool NextFrame::IsOver()
{
    return Time::FrameCount() > _frame;
}

NextVisit::NextVisit(detail::ResumePoint point) : Wait(point), _visits(detail::Scheduler::Current().Visits(point)) {}

// A wait made during visit 5 notes 5, so it ends at visit 6.
bool NextVisit::IsOver()
{
    return detail::Scheduler::Current().Visits(Point()) > _visits;
}

// Even Seconds(0) lasts until a later frame.
bool Deadline::IsOver()
{
    // Sixty frames of 1/60 s must make a second, whichever way the sum was rounded.
    constexpr double Tolerance = 1e-6;
    return _nextFrame.IsOver() && _clock() + Tolerance >= _time;
}

Deadline Seconds(double seconds)
{
    return {&Time::Now, Time::Now() + seconds};
}

Deadline RealSeconds(double seconds)
{
    return {&Time::RealNow, Time::RealNow() + seconds};
}

}
