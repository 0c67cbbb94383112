#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"

#include <chrono>

/// The clock of the trading day. It stops at closing time until the player starts the next day.
class DaysAndTimeModule : public Object
{
public:
    static constexpr float RealSecondsPerInGameMinute = 0.25f;

    void Initialize();
    void Dispose() { StopTasks(); }

    /// Starts the next day behind the curtain, once this one is finished.
    void CurtainedNextDay();
    void SetNextDay();

    Observable<int> CurrentDay{1};
    /// Since midnight.
    Observable<std::chrono::minutes> CurrentTime{_dayStartTime};
    /// How much of the opening hours has passed, in 0..1.
    Observable<float> ClampedTime{0};
    Observable<bool> DayFinished{false};

private:
    static constexpr std::chrono::minutes _dayStartTime = std::chrono::hours(9);
    static constexpr std::chrono::minutes _dayEndTime = std::chrono::hours(20);
    static constexpr std::chrono::duration<float, std::ratio<60>> _totalDayDuration = _dayEndTime - _dayStartTime;

    void Tick();
};
