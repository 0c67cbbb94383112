#pragma once

#include "floor/player/PlayerSteps.h"

namespace engine
{
class AudioClip;
}

/// Plays the sound of each step under its foot.
class PlayerFootsteps
{
public:
    void PlayFootStep(Foot currentStep);

    Ref<Node> leftFootAudioSpawn;
    Ref<Node> rightFootAudioSpawn;

private:
    /// Never the same clip twice in a row, unless there is only one.
    const AudioClip& GetRandom(const std::vector<AudioClip>& clips);

    int _lustRandomIndex = 0;
};
