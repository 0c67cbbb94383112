#pragma once

#include "app/Namespaces.h"
#include "engine/audio/AudioSource.h"

namespace AudioSystem
{

enum class SoundConfiguration : std::uint8_t
{
    Effect2D,
    Effect3D,
    Voice2D,
    Voice3D
};

/// What an emitter's audio source is set to for one SoundConfiguration.
struct SoundSettings
{
    engine::AudioMixer mixerGroup;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;
    float volume = 1;
    float pitch = 1;
    float panStereo = 0;
    float spatialBlend = 0;
    float spread = 0;
    float minDistance = 1;
    float maxDistance = 500;
    bool ignoreListenerVolume = false;
    engine::Rolloff rolloffMode = engine::Rolloff::Logarithmic;
};

struct SoundData
{
    engine::AudioClip audioClip;
    SoundSettings soundSettings;
    bool isFrequentSound = false;
};

}
