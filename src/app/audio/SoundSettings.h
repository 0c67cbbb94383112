/*
 * Defines the values that pass from the AudioController to an emitter. A SoundConfiguration
 * selects a SoundSettings, which travels with the clip in a SoundData and is copied field by field
 * to the audio source.
 */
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
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;
    int priority = 128;
    // A starting value only: SoundBuilder replaces it with its own volume after Initialize.
    float volume = 1;
    float pitch = 1;
    float panStereo = 0;
    float spatialBlend = 0;
    float reverbZoneMix = 1;
    float dopplerLevel = 1;
    float spread = 0;
    float minDistance = 1;
    float maxDistance = 500;
    bool ignoreListenerVolume = false;
    bool ignoreListenerPause = false;
    engine::Rolloff rolloffMode = engine::Rolloff::Logarithmic;
};

struct SoundData
{
    engine::AudioClip audioClip;
    SoundSettings soundSettings;
    bool isFrequentSound = false;
};

}
