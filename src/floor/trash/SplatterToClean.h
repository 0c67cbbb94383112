#pragma once

#include "app/Namespaces.h"
#include "engine/render/Material.h"
#include "floor/interaction/IInteractable.h"
#include "floor/trash/ICleanable.h"

namespace engine
{
class ParticleEffect;
}
class DailyQuestModule;

namespace MiniGames::TrashMiniGame
{

/// A splatter or a patch of vomit on the floor. Only a cleaner can remove it.
class SplatterToClean : public Behaviour, public IInteractable, public ICleanable
{
public:
    void Construct(DailyQuestModule& dailyQuestModule);
    void Init(bool isVomit);

    void Interact() override;

    Ref<Node> Transform() const override { return node; }
    void OnStartCleanUp() override {}
    void OnEndCleanUp() override;
    void DelayedRevertGameState();

    /// The praise shown once it is gone.
    Ref<Node> goodJob;
    Ref<Node> miniGameUI;
    /// Carries the renderer.
    Ref<Node> splatterObj;
    Ref<ParticleEffect> particlesClean;
    Ref<ParticleEffect> vomitParticles;
    MaterialPtr splatterMaterial;
    MaterialPtr vomitMaterial;
    Ref<Node> uiObjectsToHide;

private:
    void OnEnable() override;

    Ref<DailyQuestModule> _dailyQuestModule;
};

}
