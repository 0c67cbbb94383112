/*
 * Removes a bag through a coroutine that counts down frame by frame. Interact starts it, and
 * _isRemovingProcess is the shared flag by which a second Interact, InteractCancel or a lost
 * selection asks it to stop. The coroutine itself then ends in OnEndCleanUp or OnCancelCleanUp.
 */
#include "floor/trash/Trash.h"

#include "app/audio/AudioController.h"
#include "app/audio/AudioDataConfig.h"
#include "app/config/GameConfig.h"
#include "economy/quests/DailyQuestModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleEffect.h"
#include "engine/widgets/Image.h"
#include "floor/interaction/InteractionSystemController.h"
#include "floor/selection/SelectionSystemController.h"

namespace MiniGames::TrashMiniGame
{

void Trash::Construct(InteractionSystemController& interactionSystem, SelectionSystemController& selectionSystem,
                      GameConfig& gameConfig, DailyQuestModule& dailyQuestModule)
{
    _interactionSystem = interactionSystem;
    _selectionSystem = selectionSystem;
    _gameConfig = &gameConfig;
    _dailyQuestModule = dailyQuestModule;
}

void Trash::OnEnable()
{
    // A completed removal leaves the flag set; without this reset, a bag that is enabled again
    // would take its first Interact for a stop.
    _isRemovingProcess = false;
    _interactionSystem->OnInteractCanceled.Subscribe(WhileEnabled(), [this] { InteractCancel(); });
    if (!_particles)
        _particles = Instantiate<ParticleEffect>(removeTrashProcessParticles, {.parent = node});
}

void Trash::Interact()
{
    AudioController::CreateSoundBuilder()
        .WithPosition(node->Position())
        .WithRandomPitch()
        .Play(AudioDataConfig::Instance().onTrashBagInteract, SoundConfiguration::Effect3D);
    OnInteract();
    // Reads and clears the flag in one step: if a removal was running, its loop sees the cleared
    // flag on the next frame and cancels itself.
    if (std::exchange(_isRemovingProcess, false))
        return;
    RemoveByHand();
}

void Trash::InteractCancel()
{
    _isRemovingProcess = false;
    cleaningSound->Stop();
}

Routine Trash::RemoveByHand()
{
    OnStartCleanUp();
    ShowProgressBar(true);
    const float total = _gameConfig->DataSO().TimeToRemoveTrash;
    // Must be set before the loop, whose condition would otherwise end it at once.
    _isRemovingProcess = true;
    for (float remaining = total; _isRemovingProcess; co_await NextFrame())
    {
        // The rest of this pass still runs, so a bag whose time runs out in the same frame is
        // removed all the same.
        if (!_selectionSystem->CurrentSelectable)
            _isRemovingProcess = false;
        remaining -= Time::Delta();
        // With a total of 2 seconds and 0.5 gone, the bar stands at 0.75.
        progressBar->SetFillAmount(remaining / total);
        if (remaining <= 0)
            co_return OnEndCleanUp();
    }
    OnCancelCleanUp();
}

void Trash::OnStartCleanUp()
{
    _particles->Play();
    cleaningSound->Play();
}

void Trash::OnCancelCleanUp()
{
    InteractCancel();
    _particles->Stop();
    ShowProgressBar(false);
}

void Trash::OnEndCleanUp()
{
    Log::Info("TEST: 4 ВЫБРОС");
    _particles->Stop();
    OnCleaned();
    AudioController::CreateSoundBuilder().Play(AudioDataConfig::Instance().cleanSound);
    node->SetActive(false);
}

void Trash::ShowProgressBar(bool isShown) const
{
    progressBar->node->Parent()->SetActive(isShown);
}

}
