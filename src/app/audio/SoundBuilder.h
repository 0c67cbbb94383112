#pragma once

#include "app/Namespaces.h"
#include "app/audio/SoundSettings.h"

namespace AudioSystem
{

/// One request to play a sound effect.
class SoundBuilder
{
public:
    SoundBuilder& WithVolume(float volume);
    SoundBuilder& WithPosition(engine::Vec3 position);
    SoundBuilder& WithRandomPitch();
    /// Stops the sound after this much game time.
    SoundBuilder& WithTimePlay(float seconds);

    /// Only so many frequent sounds play at once; a further one stops the oldest.
    void Play(const engine::AudioClip& audioClip, SoundConfiguration soundConfiguration = SoundConfiguration::Effect2D,
              bool isFrequentSound = false) const;

private:
    engine::Vec3 _position{0};
    bool _randomPitch = false;
    float _volume = 1;
    float _timePlay = 0;
};

}
