/*
 * Moves one placeable at a time along the player's view, and saves all of them. OnMoveOrPlace
 * either lifts what the view's centre hits or puts the current object down, and both go through
 * SetObjectForPlacement, which switches the object, the other placeables and the HUD together.
 * While CurrentPlaceableObject is set, FollowView repositions it every frame and updates the place
 * button. Saving rebuilds both record lists from the registered placeables, after a put-down, a
 * sale, a delivery and on quitting.
 */
#include "floor/placement/ObjectPlacerController.h"

#include "app/refs/InteractableHandlerRef.h"
#include "app/save/SaveLoadService.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Application.h"
#include "floor/GameLayers.h"
#include "floor/delivery/DeliveryModule.h"
#include "floor/input/AdaptivePlayerControl.h"
#include "floor/interaction/InteractableHandler.h"
#include "floor/interaction/InteractionSystemController.h"
#include "floor/placement/MoveObjectUI.h"
#include "floor/placement/ObjectPlaceable.h"
#include "floor/placement/ObjectTriggerZone.h"
#include "ui/windows/HudManager.h"

namespace Systems::PlaceableObjectSystem
{

void ObjectPlacerController::Construct(InteractionSystemController& interactionSystemController, HudManager& hudManager,
                                       SaveLoadService& saveLoadService, DeliveryModule& deliveryModule,
                                       InteractableHandlerRef& interactableHandlerRef)
{
    // The ref itself is kept and its Value() read only on use, so the hands may be constructed
    // after this.
    _interactableHandlerRef = &interactableHandlerRef;
    _interactionSystem = interactionSystemController;
    _hudManager = hudManager;
    _saveLoadService = saveLoadService;
    interactionSystemController.OnMoveOrPlacePerformed.Subscribe(this, &ObjectPlacerController::OnMoveOrPlace);
    deliveryModule.OnDelivered.Subscribe(this, &ObjectPlacerController::SavePlaceableObject);
    App().OnQuitting.Subscribe(this, &ObjectPlacerController::SavePlaceableObject);
}

void ObjectPlacerController::OnMoveOrPlace()
{
    if (CurrentPlaceableObject)
    {
        // On a bad spot the press does nothing, and the object goes on following the view.
        if (!CurrentPlaceableObject->CanPlaced())
            return;
        SetObjectForPlacement(nullptr);
        return SavePlaceableObject();
    }
    // Hitting nothing changes nothing. The ray is not limited to a layer, so whatever is nearest
    // counts, and its parents are searched because the collider hit may be a part below the rack's
    // root.
    if (const auto hit = Physics::Raycast(Camera::Main()->CenterRay(), MovementMaxDistance))
        SetObjectForPlacement(hit->node->GetInParents<ObjectPlaceable>());
}

void ObjectPlacerController::SetObjectForPlacement(Ref<ObjectPlaceable> newPlaceableObject)
{
    // Has to come before OnObjectPlaceState: it ends the moving and freshly unpacked states,
    // without which the refresh that the event sets off would not note a rack's new pose.
    if (CurrentPlaceableObject)
        CurrentPlaceableObject->MovementEnable(false);
    CurrentPlaceableObject = newPlaceableObject;
    const bool isMoving = bool(newPlaceableObject);
    if (isMoving)
    {
        // Its record keeps the spot that it stood on, before it follows the view.
        newPlaceableObject->RefreshRecord();
        // FollowView runs only while CurrentPlaceableObject is set, hence the assignment above.
        // Stopping the old loop first keeps two from running when one object directly replaces
        // another.
        _following.Stop();
        _following = FollowView();
        newPlaceableObject->MovementEnable(true);
    }
    OnObjectPlaceState(isMoving);
    // The move key also reaches here with a box in the hands, whose buttons it must leave: without them the box could
    // be neither put down nor opened by touch.
    const bool holdsBox = _interactableHandlerRef->Value().IsHandBusy();
    _hudManager->AdaptivePlayerControl->SwitchState(isMoving   ? AdaptiveUITypes::HideAdaptive
                                                    : holdsBox ? AdaptiveUITypes::CatchBox
                                                               : AdaptiveUITypes::Default);
    _hudManager->SetNewState(isMoving ? "UIMoveState" : "UIHideHud");
}

bool ObjectPlacerController::CanStartMoving() const
{
    return _interactionSystem->AcceptsInput();
}

void ObjectPlacerController::RotateObject(float degrees)
{
    if (!CurrentPlaceableObject)
        return;
    CurrentPlaceableObject->node->Rotate({0, degrees, 0});
    // CanPlaced also asks the zone whether it has seen the turn, so the zone must be told of each
    // one.
    if (const Ref<ObjectTriggerZone>& zone = CurrentPlaceableObject->_triggerZone)
        zone->Turned();
}

Task<> ObjectPlacerController::FollowView()
{
    while (CurrentPlaceableObject)
    {
        MoveToView();
        co_await EndOfFrame();
    }
}

void ObjectPlacerController::MoveToView()
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    const Ray view = camera->CenterRay();
    // The floor is looked for first, with a mask that ignores racks, boxes and walls in between.
    // Only if the view misses it, as when looking straight ahead, does the wall give the spot,
    // flattened.
    const auto floor = Physics::Raycast(view, MovementMaxDistance, LayerMask::Of({GameLayers::Floor}));
    const auto hit = floor ? floor : Physics::Raycast(view, MovementMaxDistance, LayerMask::Of({GameLayers::Wall}));
    const Vec3 spot = floor ? floor->point : Flat(hit ? hit->point : view.At(MovementMaxDistance));

    ObjectPlaceable& object = *CurrentPlaceableObject;
    object.node->SetPosition(spot + Axis::Up * object.pivotHeight);
    // With neither floor nor wall in reach, the object still follows the view at
    // MovementMaxDistance, but may not be put down there. This precedes the button update, which
    // reads CanPlaced.
    object.ForceDisableCanPlaced(!hit);
    if (_moveObjectUI)
        _moveObjectUI->PlaceObjectInteract(object.CanPlaced());
}

void ObjectPlacerController::CollectRecords()
{
    BoxLoaderDataList.clear();
    RackLoaderDataList.clear();
    // Sold or discarded objects are dropped here, even when their node is doomed but not gone yet;
    // otherwise they would be back after loading.
    std::erase_if(_placeables, [](const auto& placeable) { return !placeable || placeable->node->IsDoomed(); });
    for (const Ref<ObjectPlaceable>& placeable : _placeables)
    {
        // A rack not yet put down gives a box record here, and the box that it came from gives
        // none, so the pair is saved once.
        placeable->RefreshRecord();
        if (placeable->BoxRecord())
            BoxLoaderDataList.push_back(*placeable->BoxRecord());
        if (placeable->RackRecord())
            RackLoaderDataList.push_back(*placeable->RackRecord());
    }
}

void ObjectPlacerController::SavePlaceableObject()
{
    // A save before the floor is restored would replace the stored lists with only the objects
    // registered so far.
    if (!IsFloorRestored)
        return;
    CollectRecords();
    const std::string racks = Json::From(RackLoaderDataList).DumpIndented();
    auto& texts = _saveLoadService->GetData(SaveKey::PlacementObjectData).stringContainer;
    texts.SetValue(BoxLoaderData::SaveName, Json::From(BoxLoaderDataList).DumpIndented());
    texts.SetValue(RackLoaderData::SaveName, racks);
    _saveLoadService->SaveData(SaveKey::PlacementObjectData);
    Log::Info("Rack data {}", racks);
}

}
