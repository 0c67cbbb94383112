/*
 * Declares the reusable player behind a sound request: Initialize comes first, the With methods
 * adjust what it set, and Play comes last.
 */
#pragma once

#include "app/Namespaces.h"
#include "app/audio/SoundSettings.h"
#include "engine/Engine.h"

namespace AudioSystem
{

/// Plays one sound and goes back to the AudioController's pool.
class SoundEmitter : public Behaviour
{
public:
    void Initialize(const SoundData& data);
    void WithVolume(float volume) { audioSource->volume = volume; }
    void WithTimePlay(float seconds) { _timePlayerSeconds = seconds; }
    // Adds to the pitch already set: from 1, the defaults give 0.95 to 1.05.
    void WithRandomPitch(float min = -0.05f, float max = 0.05f) { audioSource->pitch += Random::Between(min, max); }
    void Play();
    void Stop();

    SoundData Data;

private:
    void OnCreate() override { audioSource = node->GetOrAdd<AudioSource>(); }
    Routine StopWhenOver();

    Ref<AudioSource> audioSource;
    Routine playingRoutine;
    // Empty when the sound lasts until its source stops playing.
    std::optional<float> _timePlayerSeconds;
};

}
