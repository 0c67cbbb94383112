/*
 * Picks a random step clip and plays it as a 3D sound at the foot that lands. Without clips it
 * stays silent.
 */
#include "floor/player/PlayerFootsteps.h"

#include "app/audio/AudioController.h"
#include "floor/player/PlayerControllerConfigurationSO.h"

void PlayerFootsteps::PlayFootStep(Foot currentStep)
{
    const auto& clips = PlayerControllerConfigurationSO::Instance().StepsSound.StepClips;
    if (clips.empty())
        return;
    const Node& foot = currentStep == Foot::Left ? *leftFootAudioSpawn : *rightFootAudioSpawn;
    AudioController::CreateSoundBuilder()
        .WithRandomPitch()
        .WithVolume(0.25f)
        .WithPosition(foot.Position())
        .Play(GetRandom(clips), SoundConfiguration::Effect3D);
}

const AudioClip& PlayerFootsteps::GetRandom(const std::vector<AudioClip>& clips)
{
    const int count = static_cast<int>(clips.size());
    // Adding 1 to count - 1 can't land on the last index again: with 4 clips and last index 3, the
    // result is 0, 1 or 2. With one clip the remainder is 0.
    _lustRandomIndex = (_lustRandomIndex + Random::Below(1, count)) % count;
    return clips[_lustRandomIndex];
}
