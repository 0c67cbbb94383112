/*
 * Advances the trading day by one in-game minute per timer tick. Tick publishes the time, then the
 * share of the day, and last the end of the day, after which it does nothing until SetNextDay
 * lowers DayFinished.
 */
#include "economy/day/DaysAndTimeModule.h"

#include "engine/tasks/Timers.h"
#include "ui/milestones/BackstageCurtain.h"

void DaysAndTimeModule::Initialize()
{
    Every(this, RealSecondsPerInGameMinute, [this] { Tick(); });
}

void DaysAndTimeModule::Tick()
{
    if (DayFinished.Value())
        return;
    const auto time = CurrentTime.Value() + std::chrono::minutes(1);
    CurrentTime.Set(time);
    // At 14:30, 330 of the 660 minutes have passed, which gives 0.5.
    ClampedTime.Set((time - _dayStartTime) / _totalDayDuration);
    if (time >= _dayEndTime)
        DayFinished.Set(true);
}

void DaysAndTimeModule::CurtainedNextDay()
{
    if (DayFinished.Value())
        BackstageCurtain::Instance().In([this] { BackstageCurtain::Instance().Out([this] { SetNextDay(); }); });
}

void DaysAndTimeModule::SetNextDay()
{
    CurrentDay.Set(CurrentDay.Value() + 1);
    CurrentTime.Set(_dayStartTime);
    // Comes last, so that the day and the clock are already reset when followers of DayFinished
    // react.
    DayFinished.Set(false);
}
