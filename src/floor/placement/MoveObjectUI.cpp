/*
 * Passes the move panel's buttons and keys on to ObjectPlacerController, which owns the object
 * being moved; the panel keeps no reference to that object. Construct also hands the panel to the
 * placer, which calls PlaceObjectInteract as the object follows the view, so that the place button
 * tracks CanPlaced.
 */
#include "floor/placement/MoveObjectUI.h"

#include "economy/currency/GoldModule.h"
#include "engine/widgets/controls/Button.h"
#include "floor/input/GameActions.h"
#include "floor/placement/ObjectPlaceable.h"
#include "floor/placement/ObjectPlacerController.h"

namespace Systems::PlaceableObjectSystem
{

void MoveObjectUI::Construct(ObjectPlacerController& objectPlacer, GoldModule& goldModule)
{
    _objectPlacer = objectPlacer;
    _goldModule = goldModule;
    objectPlacer.SetMoveObjectUI(this);
}

void MoveObjectUI::OnEnable()
{
    const auto bind = [this](const Event<>& event, void (MoveObjectUI::*handler)()) {
        event.Subscribe(WhileEnabled(), [this, handler] { (this->*handler)(); });
    };
    bind(_rotateLeft->OnClick, &MoveObjectUI::RotateLeft);
    bind(_rotateRight->OnClick, &MoveObjectUI::RotateRight);
    bind(_sellButton->OnClick, &MoveObjectUI::SellObject);
    bind(_placeButton->OnClick, &MoveObjectUI::PlaceObject);
    GameActions& actions = GameActions::Instance();
    bind(actions.rotateLeft.OnPerformed, &MoveObjectUI::RotateLeft);
    bind(actions.rotateRight.OnPerformed, &MoveObjectUI::RotateRight);
    // The place key is not bound here. It reaches OnMoveOrPlace through
    // InteractionSystemController, and a second call for the same press could lift an object again
    // right after the put-down.
    bind(actions.sellObject.OnPerformed, &MoveObjectUI::SellObject);
}

void MoveObjectUI::RotateLeft()
{
    _objectPlacer->RotateObject(-90);
}

void MoveObjectUI::RotateRight()
{
    _objectPlacer->RotateObject(90);
}

void MoveObjectUI::SellObject()
{
    // Held locally because SetObjectForPlacement(nullptr) empties CurrentPlaceableObject. That
    // call still works on the object, so it precedes the removal; the save comes last, so that
    // CollectRecords finds the node doomed and leaves it out.
    const Ref<ObjectPlaceable> object = _objectPlacer->CurrentPlaceableObject;
    _goldModule->AddSoft(object->GetRackPrice().ToInt());
    _objectPlacer->SetObjectForPlacement(nullptr);
    object->RemoveFromFloor();
    _objectPlacer->SavePlaceableObject();
}

void MoveObjectUI::PlaceObject()
{
    Log::Info("Place Object {}", _objectPlacer->CurrentPlaceableObject->node->name);
    _objectPlacer->OnMoveOrPlace();
}

void MoveObjectUI::PlaceObjectInteract(bool isInteractable)
{
    _placeButton->interactable = isInteractable;
}

}
