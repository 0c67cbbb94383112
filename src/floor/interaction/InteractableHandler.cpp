/*
 * Manages the one object that the player holds, in answer to the events of
 * InteractionSystemController. CatchObject marks it as taken, ties its callbacks to _whileHolding
 * and tweens it to snapPoint. DropCurrentObject looks for a clear spot and gives the object back
 * to physics; a drop and a Discard both end in LetGo. A set currentObject is what makes the hands
 * busy, and _interactInProgress refuses a drop until the tween is done.
 */
#include "floor/interaction/InteractableHandler.h"

#include "app/audio/AudioController.h"
#include "app/audio/AudioDataConfig.h"
#include "app/refs/InteractableHandlerRef.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "floor/GameLayers.h"
#include "floor/boxes/InteractableProductsBox.h"
#include "floor/boxes/InteractableRackBox.h"
#include "floor/input/AdaptivePlayerControl.h"
#include "floor/interaction/InteractionSystemController.h"
#include "floor/placement/ObjectPlaceable.h"
#include "floor/racks/InteractableStash.h"
#include "floor/selection/SelectionSystemConfig.h"
#include "ui/windows/HudManager.h"

namespace Systems::InteractionSystem
{

void InteractableHandler::Construct(InteractableHandlerRef& interactableHandlerRef,
                                    InteractionSystemController& interactionSystemController, HudManager& hudManager)
{
    interactableHandlerRef.SetValue(this);
    _interactionSystemController = interactionSystemController;
    _hudManager = hudManager;
}

void InteractableHandler::OnEnable()
{
    InteractionSystemController& input = *_interactionSystemController;
    input.OnInteractPerformed.Subscribe(
        WhileEnabled(), [this](const Ref<IInteractable>& interactable) { OnInteractPerformed(interactable); });
    input.OnDropObjectPerformed.Subscribe(WhileEnabled(), [this] { DropCurrentObject(); });
    input.OnOpenBoxPerformed.Subscribe(WhileEnabled(), [this] { OpenBox(); });
    input.OnInteractCanceled.Subscribe(
        WhileEnabled(), [this](const Ref<IInteractable>& interactable) { OnInteractCanceled(interactable); });
}

void InteractableHandler::OnInteractPerformed(const Ref<IInteractable>& interactable)
{
    if (const auto object = interactable.As<InteractableObject>())
    {
        // Swaps what is held for the new object. A drop is refused while the last pick-up is still
        // under way; the hands are then still busy, and the new object stays where it is.
        DropCurrentObject();
        if (!IsHandBusy())
            CatchObject(*object);
        return;
    }
    const auto shelf = interactable.As<InteractableStash>();
    if (const auto box = currentObject.As<InteractableProductsBox>(); shelf && box)
        shelf->SetInteractableBox(box);
}

void InteractableHandler::OnInteractCanceled(const Ref<IInteractable>& interactable)
{
    const auto shelf = interactable.As<InteractableStash>();
    if (shelf && currentObject.As<InteractableProductsBox>())
        shelf->StopInteracting();
}

void InteractableHandler::CatchObject(InteractableObject& interactableObject)
{
    // Someone has it already, and taking it again would pull it out from under that holder.
    if (interactableObject.IsTaken)
        return;
    _interactInProgress = true;
    AudioController::CreateSoundBuilder().Play(AudioDataConfig::Instance().bagCarry);
    currentObject = interactableObject;
    interactableObject.OnTake();
    // This subscription and the tween's callback both belong to _whileHolding, so LetGo ends them
    // together. A callback left over from one object could otherwise clear _interactInProgress in
    // the middle of the next pick-up.
    interactableObject.OnDiscarded.Subscribe(_whileHolding, [this] { LetGo(); });
    _hudManager->AdaptivePlayerControl->SwitchState(AdaptiveUITypes::CatchBox);

    Node& object = *interactableObject.node;
    const float seconds = SelectionSystemConfig::Instance().ObjectSnapTime;
    object.SetParent(snapPoint);
    object.Require<ObjectPlaceable>().DrawOnTop(true);
    Tweens::RotateLocalAngles(object, Vec3(0), seconds);
    Tweens::MoveLocal(object, Vec3(0), seconds).OnComplete(_whileHolding, [this] { _interactInProgress = false; });
}

void InteractableHandler::DropCurrentObject()
{
    if (_interactInProgress || !IsHandBusy())
        return;
    Node& object = *currentObject->node;
    object.SetParent(nullptr);
    object.Require<ObjectPlaceable>().DrawOnTop(false);
    // Has to come before OnRelease: the object's own collider is still off, so the overlap test
    // cannot find the object itself.
    PullOutOfWalls(object);
    currentObject->OnRelease();
    LetGo();
}

// The hands reach through walls. A box let go beyond one falls out of the world, and saved on its way down it would
// come back there at every start.
void InteractableHandler::PullOutOfWalls(Node& object) const
{
    constexpr int Steps = 8;
    constexpr LayerMask Obstacles = LayerMask::AllBut({GameLayers::Player});
    const Vec3 eye = snapPoint->Parent()->Position(), held = object.Position();
    const Vec3 size = object.Require<BoxCollider>().Size();
    // The last resort: the height at which the object is held, but in line with the eye, so within
    // the player's own column. That is why the player's layer is left out of the obstacles.
    const Vec3 chest(eye.x, held.y, eye.z);
    // Tries nine places from the hands back to the chest: step 0 is where the object is held, step
    // 4 is halfway, step 8 is the chest. The first clear one wins; if none is clear, the object
    // stays at the chest, where the last step put it.
    for (int step = 0; step <= Steps; ++step)
    {
        const Vec3 place = object.SetPosition(Lerp(held, chest, float(step) / Steps)).Position();
        const Ray sight{eye, Normalized(place - eye)};
        // Both tests are needed. The ray finds a wall between the eye and a place that is free in
        // itself; the overlap finds a box whose centre is in view but whose side is in a wall.
        if (!Physics::Raycast(sight, glm::distance(eye, place), Obstacles, Physics::Triggers::Ignore) &&
            Physics::OverlapBox(place, size, object.Rotation(), Obstacles, Physics::Triggers::Ignore).empty())
            return;
    }
}

void InteractableHandler::LetGo()
{
    // Also run by OnDiscarded, which can come in the middle of the snap. The tween's callback is
    // gone after this, so the flag has to be reset here or no later object could be dropped.
    _whileHolding.Clear();
    _interactInProgress = false;
    currentObject = nullptr;
    _hudManager->AdaptivePlayerControl->SwitchState(AdaptiveUITypes::Default);
}

void InteractableHandler::OpenBox()
{
    if (const auto box = currentObject.As<InteractableProductsBox>())
        box->isOpen.Set(!box->isOpen.Value());
    else if (const auto rackBox = currentObject.As<InteractableRackBox>())
        rackBox->SpawnRack();
}

}
