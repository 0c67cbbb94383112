/*
 * Declares a behaviour whose public fields choose the clips, how they play and which event sets
 * them off.
 */
#pragma once

#include "app/Namespaces.h"
#include "app/audio/SoundSettings.h"
#include "engine/Engine.h"

namespace AudioSystem
{

/// Plays one of its clips at its node.
class RandomSound : public Behaviour
{
public:
    enum class ActivateOn
    {
        Enable,
        // Neither callback plays then; the sound waits for a call of PlayRandomSound.
        Function,
        Start
    };

    void PlayRandomSound();

    std::vector<AudioClip> sounds;
    SoundConfiguration soundConfiguration = SoundConfiguration::Effect2D;
    ActivateOn activateOn = ActivateOn::Enable;
    float volume = 1;
    bool isFrequent = false;

private:
    void OnEnable() override;
    void OnStart() override;
};

}
