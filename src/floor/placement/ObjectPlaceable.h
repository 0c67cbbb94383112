#pragma once

#include "app/Namespaces.h"
#include "engine/core/Decimal.h"
#include "floor/placement/PlacementPreview.h"
#include "floor/placement/PlacementRecords.h"

class InteractableBox;

namespace engine
{
class Collider;
class RigidBody;
}

namespace Systems::PlaceableObjectSystem
{

/// The root of a rack or a box: it can be moved and sold, and keeps the record by which it is saved.
class ObjectPlaceable : public Behaviour
{
public:
    void Construct(ObjectPlacerController& objectPlacerController);

    /// Turns it into a ghost that everything passes through, and back.
    void MovementEnable(bool enable);
    /// Shows it over the rest of the world, so that it never sinks into a wall.
    void DrawOnTop(bool isOnTop);
    /// `disable` rules the spot out whatever is there.
    void ForceDisableCanPlaced(bool disable);
    bool CanPlaced() const;
    /// It is neither being moved, nor a rack that has yet to be put down for the first time.
    bool IsStanding() const { return !_isMoving && !_isFreshlyUnpacked; }
    /// Nothing for a box.
    Decimal GetRackPrice() const;
    void RemoveFromFloor();

    /// A rack is saved as the box it came out of until it has been put down.
    void TakeRecordOf(ObjectPlaceable& box);
    void RefreshRecord();
    const std::optional<BoxLoaderData>& BoxRecord() const { return _boxLoaderData; }
    const std::optional<RackLoaderData>& RackRecord() const { return _rackLoaderData; }
    PlaceableObjectSystem::PlacementPreview& PlacementPreview() { return *_placementPreview; }

    Material previewMaterialPrefab;
    /// May be empty: it can then be put down anywhere.
    Ref<ObjectTriggerZone> _triggerZone;
    /// Above the floor.
    float pivotHeight = 0;

private:
    void OnStart() override;
    void RecordLayers(Node& part);
    void OnStatePlacement(bool active);
    void SetBoxLoaderData();
    void SetRackLoaderData();

    std::optional<PlaceableObjectSystem::PlacementPreview> _placementPreview;
    /// Each part's own layer, as it was when the object started.
    std::vector<std::pair<Ref<Node>, Layer>> layersMap;
    /// Those that were on when it started.
    std::vector<Ref<Collider>> _colliders;
    Ref<RigidBody> _rigidbody;
    bool _defaultKinematicState = false;
    bool _isMoving = false;
    bool _isFreshlyUnpacked = false;
    std::optional<BoxLoaderData> _boxLoaderData;
    std::optional<RackLoaderData> _rackLoaderData;
    Ref<InteractableBox> _box;
    Ref<RackGroup> _rackGroup;
};

}
