/*
 * Runs the countdown as a routine that reports the remaining fraction each frame and announces the
 * end once.
 */
#include "app/timer/Timer.h"

namespace Timer
{

void Timer::StartCountingTime()
{
    _countdown = Countdown(_context, this);
}

Routine Timer::Countdown(Ref<Behaviour>, Ref<Timer> timer)
{
    while (timer->_remainingTime >= 0)
    {
        timer->_remainingTime -= Time::Delta();
        // With 4 seconds set and 1 second gone, this reports 0.75.
        timer->HasBeenUpdated(timer->_remainingTime / timer->_time);
        co_await NextFrame();
    }
    timer->TimeIsOver();
}

}
