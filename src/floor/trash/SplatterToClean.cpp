/*
 * Takes a stain from appearance to removal. OnEnable resets the surrounding objects, Init picks
 * the look, Interact only plays a sound, reports and drops the outline, and OnEndCleanUp starts a
 * removal that DelayedRevertGameState completes.
 */
#include "floor/trash/SplatterToClean.h"

#include "app/audio/AudioController.h"
#include "app/audio/AudioDataConfig.h"
#include "economy/quests/DailyQuestModule.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/Tweens.h"
#include "floor/trash/TrashController.h"

namespace MiniGames::TrashMiniGame
{

void SplatterToClean::Construct(DailyQuestModule& dailyQuestModule)
{
    _dailyQuestModule = dailyQuestModule;
}

void SplatterToClean::OnEnable()
{
    particlesClean->Play();
    uiObjectsToHide->SetActive(true);
    miniGameUI->SetActive(false);
}

void SplatterToClean::Init(bool isVomit)
{
    if (isVomit)
        vomitParticles->Play();
    // Both cases assign a material, so the look does not depend on what the stain showed before.
    splatterObj->Require<MeshRenderer>().material = isVomit ? vomitMaterial : splatterMaterial;
}

void SplatterToClean::Interact()
{
    AudioController::CreateSoundBuilder()
        .WithPosition(node->Position())
        .WithRandomPitch()
        .Play(AudioDataConfig::Instance().onSplatterInteract, SoundConfiguration::Effect3D);
    OnInteract();
    node->GetOrAdd<Outline>().SetEnabled(false);
}

void SplatterToClean::OnEndCleanUp()
{
    AudioController::CreateSoundBuilder().Play(AudioDataConfig::Instance().cleanSound);
    particlesClean->Play();
    uiObjectsToHide->SetActive(false);
    splatterObj->SetActive(false);
    // Done before OnCleaned fires, so a handler that asks the controller for a splatter no longer
    // gets this one.
    std::erase(TrashController::Instance().SplatterToCleansSpawned, Ref(this));
    // The node stays active until this call runs, so OnCleaned below still reaches its handlers
    // with the node switched on.
    CallLater("DelayedRevertGameState", 1, [this] { DelayedRevertGameState(); });
    Tweens::ShakeScale(goodJob->SetActive(true), 0.5f, {});
    OnCleaned();
}

void SplatterToClean::DelayedRevertGameState()
{
    goodJob->SetActive(false);
    miniGameUI->SetActive(false);
    node->SetActive(false);
}

}
