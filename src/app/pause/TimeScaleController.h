#pragma once

#include "engine/Engine.h"

/// Stops the game's time during a pause, and changes its speed smoothly.
class TimeScaleController : public Behaviour
{
public:
    /// The first controller that was created.
    static inline RunLocal<Ref<TimeScaleController>> Singleton;
    static inline RunLocal<Event<float>> OnTimeScaleChanged;

    void SetTimeScale(float value);
    void SetPauseTime(bool active);
    void PauseTime() { SetPauseTime(true); }
    void ResetTime() { SetPauseTime(false); }
    void SaveProjectTimeScale(float value);

    void SetSlowMotion(bool active) { SmoothChangeTimeScale(active ? 0.15f : 1, 2); }
    void SmoothChangeTimeScale(float toValue, float speed);
    void EffectPingPong() { SmoothPingPongTimeScale(0.5f, 5, 0); }
    void PingPongTimeScale(float toValue, float speed, float duration);

private:
    void OnCreate() override;
    void OnEnable() override;
    Routine SmoothChange(float toValue, float speed);
    Routine SmoothPingPongTimeScale(float toValue, float speed, float duration);

    bool _isPaused = false;
    /// What a pause returns to.
    float _projectTimeScale = 0;
};
