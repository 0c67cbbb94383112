#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"

namespace Timer
{

/// Counts game time down, once a frame, for as long as its host behaviour's node is on.
class Timer : public Object
{
public:
    explicit Timer(Behaviour& context) : _context(context) {}
    ~Timer() override { StopCountingTime(); }

    void Set(float time) { _time = _remainingTime = time; }
    void StartCountingTime();
    void StopCountingTime() { _countdown.Stop(); }

    /// The fraction that is left; the last one is slightly below 0.
    Event<float> HasBeenUpdated;
    Event<> TimeIsOver;

private:
    static Routine Countdown(Ref<Behaviour> context, Ref<Timer> timer);

    float _time = 0;
    float _remainingTime = 0;
    Routine _countdown;
    Ref<Behaviour> _context;
};

}
