#pragma once

#include "engine/tasks/detail/TaskState.h"

namespace engine
{

/// Something a task can `co_await`. It is tested when the wait begins and then once at each visit to its point.
class Wait
{
public:
    explicit Wait(detail::ResumePoint point = detail::ResumePoint::Frame) : _point(point) {}

    virtual bool IsOver() = 0;
    detail::ResumePoint Point() const { return _point; }

    bool await_ready() const { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> coroutine)
    {
        return coroutine.promise().State().WaitFor(*this);
    }
    void await_resume() const {}

protected:
    ~Wait() = default;

private:
    detail::ResumePoint _point;
};

class [[nodiscard]] NextFrame final : public Wait
{
public:
    NextFrame();
    bool IsOver() override;

private:
    std::int64_t _frame;
};

/// Waits for the next visit to one point of the frame.
class [[nodiscard]] NextVisit final : public Wait
{
public:
    explicit NextVisit(detail::ResumePoint point);
    bool IsOver() override;

private:
    std::int64_t _visits;
};

/// Resumes right after the next physics step.
inline NextVisit NextPhysicsStep()
{
    return NextVisit(detail::ResumePoint::PhysicsStep);
}

/// Resumes after this frame's late hooks, before anything is destroyed or drawn.
inline NextVisit EndOfFrame()
{
    return NextVisit(detail::ResumePoint::EndOfFrame);
}

/// Waits until a clock shows a given time, and at least until the next frame.
class [[nodiscard]] Deadline final : public Wait
{
public:
    Deadline(double (*clock)(), double time) : _clock(clock), _time(time) {}
    bool IsOver() override;

private:
    NextFrame _nextFrame;
    double (*_clock)();
    double _time;
};

/// Game time: it stands still while the time scale is 0.
Deadline Seconds(double seconds);
Deadline RealSeconds(double seconds);

/// Does not wait at all when the condition already holds.
template <class Condition>
class [[nodiscard]] WaitUntil final : public Wait
{
public:
    explicit WaitUntil(Condition condition) : _condition(std::move(condition)) {}
    bool IsOver() override { return static_cast<bool>(_condition()); }

private:
    Condition _condition;
};

template <class Condition>
auto WaitWhile(Condition condition)
{
    return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

}
