/*
 * Binds its own timer to a bar and starts a new random countdown whenever the last one reports
 * that time is over.
 */
#pragma once

#include "app/timer/TimeBar.h"

/// For developers: runs random timers on a bar, one after another.
class DemoTimeBar : public Behaviour
{
public:
    Ref<TimeBar> bar;

private:
    void OnCreate() override
    {
        bar->Initialize(_timer);
        StartRandomTimer();
        _timer.TimeIsOver.Subscribe(this, [this] {
            Log::Info("Timer is Over!");
            StartRandomTimer();
        });
    }

    void StartRandomTimer()
    {
        Log::Info("Activate Random Timer");
        // Set fills both the total and the remainder, so each run starts again from a full bar.
        _timer.Set(float(Random::Int(1, 9)));
        _timer.StartCountingTime();
    }

    Timer::Timer _timer{*this};
};
