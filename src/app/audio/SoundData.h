/*
 * Pairs a clip with its audio settings and a flag for frequent sounds, and lists the four sound
 * configurations.
 */
#pragma once

#include "app/Namespaces.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSettings.h"

namespace AudioSystem
{

enum class SoundConfiguration : std::uint8_t
{
    Effect2D,
    Effect3D,
    Voice2D,
    Voice3D
};

/// A clip and how it is played.
struct SoundData
{
    engine::AudioClip audioClip;
    engine::AudioSettings soundSettings;
    bool isFrequentSound = false;
};

}
