#include "floor/interaction/InteractionSystemController.h"

#include "app/pause/GamePause.h"
#include "characters/ragdoll/RagdollController.h"
#include "engine/scene/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/Widgets.h"
#include "floor/input/FixedTouchField.h"
#include "floor/input/GameActions.h"
#include "floor/selection/SelectionSystemController.h"
#include "floor/states/GameplayStateMachine.h"
#include "floor/states/PlayerControlState.h"
#include "floor/weapon/WeaponController.h"
#include "ui/windows/HudManager.h"

namespace Systems::InteractionSystem
{

static constexpr float ShakeSeconds = 0.15f;

static bool IsViewCovered()
{
    const Ref<Widget> cover = Widgets::At(Screen::Size() * 0.5f);
    return cover && !cover->node->Get<FixedTouchField>();
}

void InteractionSystemController::Construct(SelectionSystemController& selectionSystem,
                                            GameplayStateMachine& gameplayStateMachine, HudManager& hudManager)
{
    _selectionSystem = selectionSystem;
    _gameplayStateMachine = gameplayStateMachine;
    _hudManager = hudManager;
}

void InteractionSystemController::Initialize()
{
    const auto forward = [this](InputAction& action, const Event<>& event) {
        action.OnPerformed.Subscribe(WhileEnabled(), [this, &event] {
            if (AcceptsInput())
                event();
        });
    };
    GameActions& actions = GameActions::Instance();
    actions.interactionButton.OnPerformed.Subscribe(WhileEnabled(), [this] { OnInteract(); });
    actions.interactionButton.OnCanceled.Subscribe(WhileEnabled(), [this] { OnInteractReleased(); });
    forward(actions.moveOrPlaceObject, OnMoveOrPlacePerformed);
    forward(actions.dropObject, OnDropObjectPerformed);
    forward(actions.openBox, OnOpenBoxPerformed);
    IsInited = true;
}

bool InteractionSystemController::AcceptsInput() const
{
    return _gameplayStateMachine->IsIn<PlayerControlState>() && !GamePause::Pause() &&
           !_hudManager->IsIn("UIPriceSetterState") && !IsViewCovered();
}

void InteractionSystemController::OnInteract()
{
    if (!AcceptsInput() || _hudManager->IsIn("UIMoveState"))
        return;
    if (grabSystem.IsCarrying())
        return grabSystem.Release(true);
    const Ref<ISelectable> selection = _selectionSystem->CurrentSelectable;
    if (!selection)
        return OnEmptyInteract();
    if (const Ref<RagdollController> ragdoll = GetOn<RagdollController>(selection))
        GrabOrHit(*ragdoll);
    const Ref<IInteractable> interactable = GetOn<IInteractable>(selection);
    if (!interactable)
        return;
    OnInteractPerformed(interactable);
    interactable->Interact();
    if (!_shakeInProgress)
        Shake(selection->Transform());
}

void InteractionSystemController::GrabOrHit(RagdollController& ragdoll)
{
    if (ragdoll.ragdollEnabled)
        grabSystem.TryGrab(ragdoll);
    else
        WeaponController::Instance().PerformAttack();
}

void InteractionSystemController::OnInteractReleased()
{
    if (const Ref<IInteractable> interactable = GetOn<IInteractable>(_selectionSystem->CurrentSelectable))
        OnInteractCanceled(interactable);
}

Task<> InteractionSystemController::Shake(Ref<Node> target)
{
    _shakeInProgress = true;
    co_await Tweens::ShakeScale(target, ShakeSeconds, {.strength = Vec3(interactionShakeStrength), .vibrato = 5});
    _shakeInProgress = false;
}

}
