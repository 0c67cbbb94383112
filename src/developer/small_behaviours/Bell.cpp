/*
 * Plays the shared interaction sound, sets off the coins, adds the experience and then plays the
 * bell's own clip, both sounds from where the bell stands and at a random pitch.
 */
#include "developer/small_behaviours/Bell.h"

#include "app/audio/AudioController.h"
#include "app/audio/AudioDataConfig.h"
#include "app/config/GameConfig.h"
#include "economy/level/LevelModule.h"
#include "engine/widgets/Widget.h"
#include "ui/milestones/UiParticlesController.h"

void Bell::Construct(GameConfig& gameConfig, LevelModule& levelModule)
{
    // GiveOrder uses both without a check, so this has to come first.
    _gameConfig = &gameConfig;
    _levelModule = levelModule;
}

void Bell::GiveOrder()
{
    Ring(AudioDataConfig::Instance().onBellInteract);
    UiParticlesController::Instance().PlayMoneyUiParticles(nullptr, 333);
    _levelModule->AddBrolickExp(_gameConfig->DataSO().ExperiancePerOrder);
    Ring(bellSound);
}

void Bell::Ring(const AudioClip& clip) const
{
    AudioController::CreateSoundBuilder()
        .WithPosition(node->Position())
        .WithRandomPitch()
        .Play(clip, SoundConfiguration::Effect3D);
}
