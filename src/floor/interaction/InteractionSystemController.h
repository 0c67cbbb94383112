#pragma once

#include "app/Namespaces.h"
#include "floor/interaction/GrabRagdoll.h"
#include "floor/interaction/IInteractable.h"

class GameplayStateMachine;
class HudManager;
class UIManager;

namespace Systems::InteractionSystem
{

/// Turns the player's actions into events, and into calls on whatever is selected.
class InteractionSystemController : public Behaviour
{
public:
    void Construct(SelectionSystemController& selectionSystem, GameplayStateMachine& gameplayStateMachine,
                   HudManager& hudManager, UIManager& uiManager);
    void Initialize();

    /// False at the register, in a pause and behind any window. Those hide the buttons, but not the keys; the object
    /// placer asks it before it starts, turns or sells.
    bool AcceptsInput() const;

    /// Before the object's own Interact.
    Event<Ref<IInteractable>> OnInteractPerformed;
    Event<Ref<IInteractable>> OnInteractCanceled;
    Event<> OnEmptyInteract;
    Event<> OnMoveOrPlacePerformed;
    Event<> OnDropObjectPerformed;
    Event<> OnOpenBoxPerformed;

    float interactionShakeStrength = 0.1f;
    GrabRagdoll grabSystem;
    bool IsInited = false;

private:
    void OnPhysicsStep() override { grabSystem.UpdateCarry(); }
    void OnInteract();
    void GrabOrHit(RagdollController& ragdoll);
    void OnInteractReleased();
    Task<> Shake(Ref<Node> target);

    bool _shakeInProgress = false;
    Ref<SelectionSystemController> _selectionSystem;
    Ref<GameplayStateMachine> _gameplayStateMachine;
    Ref<HudManager> _hudManager;
    Ref<UIManager> _uiManager;
};

}
