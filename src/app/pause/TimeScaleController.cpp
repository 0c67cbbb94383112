/*
 * Applies time scales and turns pause events into a scale of 0 and back. _projectTimeScale
 * remembers the running speed, and SetTimeScale is the common path that keeps it, the physics step
 * and the listeners in line.
 */
#include "app/pause/TimeScaleController.h"

#include "app/pause/GamePause.h"

static constexpr float NormalPhysicsStep = 0.02f;

void TimeScaleController::OnCreate()
{
    if (!*Singleton)
        *Singleton = this;
}

void TimeScaleController::OnEnable()
{
    GamePause::OnGamePause->Subscribe(WhileEnabled(), [this](bool active) { SetPauseTime(active); });
}

void TimeScaleController::SetTimeScale(float value)
{
    Time::SetScale(value);
    // The step shrinks with the scale: 0.5 gives 0.01.
    Time::SetPhysicsStep(value * NormalPhysicsStep);
    SaveProjectTimeScale(value);
    (*OnTimeScaleChanged)(value);
}

void TimeScaleController::SetPauseTime(bool active)
{
    // Set before SetTimeScale, or SaveProjectTimeScale would overwrite the remembered speed with
    // the pause's 0.
    _isPaused = active;
    if (active)
        _projectTimeScale = Time::Scale();
    SetTimeScale(active ? 0 : _projectTimeScale);
}

void TimeScaleController::SaveProjectTimeScale(float value)
{
    if (!_isPaused)
        _projectTimeScale = value;
}

void TimeScaleController::SmoothChangeTimeScale(float toValue, float speed)
{
    // Ends a change under way, so that two do not set the scale in turn.
    StopRoutines();
    SmoothChange(toValue, speed);
}

void TimeScaleController::PingPongTimeScale(float toValue, float speed, float duration)
{
    SmoothPingPongTimeScale(toValue, speed, duration);
}

Routine TimeScaleController::SmoothChange(float toValue, float speed)
{
    for (float workTime = 0; workTime < 1;)
    {
        co_await WaitWhile([this] { return _isPaused; });
        workTime += Time::Delta() * speed;
        // SetTimeScale also moves the starting point. From 1 to 0.5, progress 0.1 gives 0.95, then
        // 0.2 gives 0.86.
        SetTimeScale(Clamp01(std::lerp(_projectTimeScale, toValue, Clamp01(workTime))));
        co_await NextFrame();
    }
}

Routine TimeScaleController::SmoothPingPongTimeScale(float toValue, float speed, float duration)
{
    co_await SmoothChange(toValue, speed);
    co_await Seconds(duration);
    co_await SmoothChange(1, speed);
}
