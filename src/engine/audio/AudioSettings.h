#pragma once

#include "engine/audio/AudioMixer.h"

namespace engine
{

enum class Rolloff
{
    /// Half as loud at twice the distance, from `minDistance` to `maxDistance`.
    Logarithmic,
    /// Full at `minDistance`, silent at `maxDistance`.
    Linear
};

/// How an AudioSource plays its clips: everything about it but the clip.
struct AudioSettings
{
    AudioMixer mixer;
    bool loop = false;
    /// Plays whenever it is enabled.
    bool playOnEnable = false;
    bool mute = false;
    float volume = 1;
    float pitch = 1;
    /// -1 is left, 1 is right. Only mono clips are panned, by this or by their position.
    float panStereo = 0;
    /// 0 sounds the same everywhere; 1 comes from the node and fades with distance.
    float spatialBlend = 0;
    /// Degrees: at 0 it comes from one direction, at 180 from all around.
    float spread = 0;
    float minDistance = 1;
    float maxDistance = 500;
    Rolloff rolloff = Rolloff::Logarithmic;
    bool ignoreListenerVolume = false;
};

}
