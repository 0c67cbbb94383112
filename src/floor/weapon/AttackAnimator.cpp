/*
 * Plays the weapon sound at a random pitch and starts the clip; showing the model is left to the
 * caller.
 */
#include "floor/weapon/AttackAnimator.h"

#include "app/audio/AudioController.h"
#include "app/audio/AudioDataConfig.h"
#include "engine/animation/ClipPlayer.h"

void AttackAnimator::Attack()
{
    AudioController::CreateSoundBuilder().WithRandomPitch().Play(AudioDataConfig::Instance().WeaponAttackSound);
    _animator->Play("Attack");
}
