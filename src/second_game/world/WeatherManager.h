/*
 * Counts down a timer and draws again when it runs out, starting or stopping the rain; the first
 * draw is made at the start.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/render/ParticleEffect.h"

namespace Quendal
{

/// Draws the weather anew every few seconds: it rains one time in five.
class WeatherManager final : public Behaviour
{
public:
    void ChangeWeather()
    {
        if (Random::Int(0, 4) == 0)
            rainParticleSystem->Play();
        else
            rainParticleSystem->Stop();
        // Reset here and not in OnUpdate, so a call from elsewhere also begins a full interval.
        weatherChangeTimer = weatherChangeInterval;
    }

    Ref<ParticleEffect> rainParticleSystem;
    float weatherChangeTimer = 0;
    float weatherChangeInterval = 10;

private:
    void OnStart() override { ChangeWeather(); }

    void OnUpdate() override
    {
        weatherChangeTimer -= Time::Delta();
        if (weatherChangeTimer <= 0)
            ChangeWeather();
    }
};

}
