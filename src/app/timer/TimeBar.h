/*
 * Feeds a timer's remaining fraction into the fill of the bar, through a subscription that is
 * renewed at each enable.
 */
#pragma once

#include "app/Namespaces.h"
#include "app/timer/Bar.h"
#include "app/timer/Timer.h"

namespace Timer::UI
{

/// Shows how much of a timer is left.
class TimeBar : public Bar
{
public:
    void Initialize(Timer& timer)
    {
        _timer = timer;
        if (IsRunning())
            OnEnable();
    }

private:
    void OnEnable() override
    {
        // Initialize can call this on a running bar, so the old subscription goes first; otherwise
        // updates would arrive twice.
        WhileEnabled().Clear();
        if (_timer)
            _timer->HasBeenUpdated.Subscribe(WhileEnabled(), [this](float left) { OnValueChanged(left); });
    }

    Ref<Timer> _timer;
};

}
