#pragma once

#include "app/Namespaces.h"
#include "floor/interaction/IInteractable.h"
#include "floor/trash/ICleanable.h"

namespace engine
{
class AudioSource;
class Image;
class ParticleEffect;
}
class DailyQuestModule;
class GameConfig;

namespace MiniGames::TrashMiniGame
{

/// A bag of trash. The player removes it by holding the interact action.
class Trash : public Behaviour, public IInteractable, public ICleanable
{
public:
    void Construct(InteractionSystemController& interactionSystem, SelectionSystemController& selectionSystem,
                   GameConfig& gameConfig, DailyQuestModule& dailyQuestModule);

    /// Starts the removal, or stops one that is running.
    void Interact() override;
    void InteractCancel();

    Ref<Node> Transform() const override { return node; }
    void OnStartCleanUp() override;
    void OnEndCleanUp() override;
    void OnCancelCleanUp();

    /// Of a start bag: the index of its spot.
    int ID = 0;
    Template removeTrashProcessParticles;
    /// The fill of a bar, whose parent is shown during the removal.
    Ref<Image> progressBar;
    Ref<AudioSource> cleaningSound;

private:
    void OnEnable() override;
    Routine RemoveByHand();
    void ShowProgressBar(bool isShown) const;

    Ref<ParticleEffect> _particles;
    bool _isRemovingProcess = false;
    Ref<InteractionSystemController> _interactionSystem;
    Ref<SelectionSystemController> _selectionSystem;
    GameConfig* _gameConfig = nullptr;
    Ref<DailyQuestModule> _dailyQuestModule;
};

}
