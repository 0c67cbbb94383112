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
#include "floor/states/MiniGameState.h"
#include "floor/states/PlayerControlState.h"
#include "floor/weapon/WeaponController.h"
#include "ui/windows/HudManager.h"
#include "ui/windows/UIManager.h"

namespace Systems::InteractionSystem
{

static constexpr float ShakeSeconds = 0.15f;

static bool IsViewCovered()
{
    const Ref<Widget> cover = Widgets::At(Screen::Size() * 0.5f);
    return cover && !cover->node->Get<FixedTouchField>();
}

void InteractionSystemController::Construct(SelectionSystemController& selectionSystem,
                                            GameplayStateMachine& gameplayStateMachine, HudManager& hudManager,
                                            UIManager& uiManager)
{
    _selectionSystem = selectionSystem;
    _gameplayStateMachine = gameplayStateMachine;
    _hudManager = hudManager;
    _uiManager = uiManager;
}

void InteractionSystemController::Initialize()
{
    GameActions& actions = GameActions::Instance();
    const auto forward = [this](InputAction& action, const Event<>& event) {
        action.OnPerformed.Subscribe(WhileEnabled(), [&event] { event(); });
    };
    // Not at the register, whose panel the move panel would take the place of for good, nor in a pause, where no
    // physics step tells a lifted object what stands where it is shown.
    actions.moveOrPlaceObject.OnPerformed.Subscribe(WhileEnabled(), [this] {
        if (!_gameplayStateMachine->IsIn<MiniGameState>() && !GamePause::Pause())
            OnMoveOrPlacePerformed();
    });
    actions.interactionButton.OnPerformed.Subscribe(WhileEnabled(), [this] { OnInteract(); });
    actions.interactionButton.OnCanceled.Subscribe(WhileEnabled(), [this] { OnInteractReleased(); });
    forward(actions.dropObject, OnDropObjectPerformed);
    forward(actions.openBox, OnOpenBoxPerformed);
    IsInited = true;
}

bool InteractionSystemController::AcceptsInput() const
{
    return _gameplayStateMachine->IsIn<PlayerControlState>() && !GamePause::Pause() &&
           !_hudManager->IsIn("UIPriceSetterState") && !IsViewCovered();
}

// Only while walking: a tag used from behind the shop window opens its price setter over the window, and neither can
// then be closed. Nor behind another window, whose closing takes the player back from wherever the key has put him:
// from the register, which then stays taken for good. Not behind the price setter, whose confirm shows the empty
// hands' buttons, nor while placing, whose end does the same: a box caught then would be held with no button to drop
// or open it.
void InteractionSystemController::OnInteract()
{
    if (!_gameplayStateMachine->IsIn<PlayerControlState>() || !_uiManager->IsIn("UIHudState") ||
        _hudManager->IsIn("UIPriceSetterState") || _hudManager->IsIn("UIMoveState"))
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
