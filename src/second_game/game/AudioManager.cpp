/*
 * Plays effects on one shared emitter, either as one-shots or, through UnlessBusy, only while it
 * is idle.
 */
#include "second_game/game/AudioManager.h"

#include "engine/core/Decimal.h"

namespace Quendal
{

AudioClip AudioManager::Clip(std::string_view name)
{
    return AudioClip(fmt::format("sounds/quendal/{0}.ogg", name));
}

void AudioManager::OnCreate()
{
    BecomeInstance();
    _emitter = node->Require<AudioSource>();
}

void AudioManager::Play_audioClip_CashRegisterResult(bool success)
{
    Once(success ? audioClip_CashRegisterDone : audioClip_CashRegisterError);
}

void AudioManager::Play_Jump()
{
    // The emitter is shared, so a pitch left by something else would alter the jump.
    _emitter->pitch = 1;
    Once(Audio_Jump);
}

void AudioManager::UnlessBusy(const AudioClip& clip)
{
    if (IsPlaying())
        return;
    _emitter->clip = clip;
    _emitter->Play();
}

}
