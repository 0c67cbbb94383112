#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"
#include "floor/placement/PlacementRecords.h"

class DeliveryModule;
class HudManager;
class InteractableHandlerRef;

namespace Systems::PlaceableObjectSystem
{

/// Moves one rack or box at a time to where the player looks, and saves where everything stands.
class ObjectPlacerController : public Object
{
public:
    static constexpr float MovementMaxDistance = 5;

    void Construct(InteractionSystemController& interactionSystemController, HudManager& hudManager,
                   SaveLoadService& saveLoadService, DeliveryModule& deliveryModule,
                   InteractableHandlerRef& interactableHandlerRef);
    void SetMoveObjectUI(Ref<MoveObjectUI> moveObjectUI) { _moveObjectUI = moveObjectUI; }
    void Register(Ref<ObjectPlaceable> placeable) { _placeables.push_back(placeable); }

    /// Lifts what the player looks at, or puts down what is being moved if there is room.
    void OnMoveOrPlace();
    /// Leaves what is being moved where it is, and goes on with the given object, if any.
    void SetObjectForPlacement(Ref<ObjectPlaceable> newPlaceableObject);
    /// False at the register and behind a window, where the move panel could not be used.
    bool CanStartMoving() const;
    void RotateObject(float degrees);

    /// Saves the floor as it is now.
    void SavePlaceableObject();

    /// True when moving starts, false when it ends.
    Event<bool> OnObjectPlaceState;
    Ref<ObjectPlaceable> CurrentPlaceableObject;
    /// While this is false the save holds more than the scene, and is left alone.
    bool IsFloorRestored = false;
    /// As last collected.
    std::vector<BoxLoaderData> BoxLoaderDataList;
    std::vector<RackLoaderData> RackLoaderDataList;

private:
    Task<> FollowView();
    void MoveToView();
    void CollectRecords();

    std::vector<Ref<ObjectPlaceable>> _placeables;
    Task<> _following;
    Ref<MoveObjectUI> _moveObjectUI;
    Ref<InteractionSystemController> _interactionSystem;
    Ref<HudManager> _hudManager;
    Ref<SaveLoadService> _saveLoadService;
    InteractableHandlerRef* _interactableHandlerRef = nullptr;
};

}
