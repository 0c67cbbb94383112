/*
 * Picks one of the configured clips at random and plays it at the node's position, on enable, on
 * start or on a direct call.
 */
#include "app/audio/RandomSound.h"

#include "app/audio/AudioController.h"

namespace AudioSystem
{

void RandomSound::PlayRandomSound()
{
    AudioController::CreateSoundBuilder()
        .WithVolume(volume)
        .WithPosition(node->Position())
        .Play(Random::Pick(sounds), soundConfiguration, isFrequent);
}

void RandomSound::OnEnable()
{
    if (activateOn == ActivateOn::Enable)
        PlayRandomSound();
}

void RandomSound::OnStart()
{
    if (activateOn == ActivateOn::Start)
        PlayRandomSound();
}

}
