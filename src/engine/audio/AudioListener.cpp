/*
 * Keeps the enabled listeners, in the order they were enabled, and the master volume as state of
 * the run.
 */
#include "engine/audio/AudioListener.h"

#include "engine/core/RunLocal.h"

namespace engine
{
namespace
{

struct Hearing
{
    std::vector<Ref<AudioListener>> listeners;
    float volume = 1;
};

RunLocal<Hearing> hearing;

}

Ref<AudioListener> AudioListener::Current()
{
    // When the last one is disabled, the one enabled before it hears again.
    return hearing->listeners.empty() ? nullptr : hearing->listeners.back();
}

float AudioListener::Volume()
{
    return hearing->volume;
}

void AudioListener::SetVolume(float volume)
{
    hearing->volume = Clamp01(volume);
}

void AudioListener::OnEnable()
{
    hearing->listeners.emplace_back(this);
}

void AudioListener::OnDisable()
{
    std::erase(hearing->listeners, Ref(this));
}

}
