/*
 * Switches a rack or a box between standing and being moved, and keeps its save record up to date.
 * OnStart notes the layers, colliders and kinematic state that MovementEnable and DrawOnTop later
 * change and put back. MovementEnable is for the one object being moved, while OnStatePlacement
 * reaches each constructed one. A rack fresh from its box carries the box's record until
 * MovementEnable(false) lets it have its own.
 */
#include "floor/placement/ObjectPlaceable.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "floor/GameLayers.h"
#include "floor/boxes/InteractableProductsBox.h"
#include "floor/boxes/InteractableRackBox.h"
#include "floor/placement/ObjectPlacerController.h"
#include "floor/placement/ObjectTriggerZone.h"
#include "floor/racks/RackGroup.h"

namespace Systems::PlaceableObjectSystem
{

static void NotePose(auto& record, const Node& node)
{
    record.position = SerializableVector3::From(node.Position());
    record.rotationEuler = SerializableVector3::From(node.Angles());
}

void ObjectPlaceable::Construct(ObjectPlacerController& objectPlacerController)
{
    _box = node->Get<InteractableBox>();
    _rackGroup = node->Get<RackGroup>();
    _placementPreview.emplace(node, previewMaterialPrefab);
    objectPlacerController.Register(this);
    objectPlacerController.OnObjectPlaceState.Subscribe(this, &ObjectPlaceable::OnStatePlacement);
    if (_triggerZone)
        _triggerZone->node->SetActive(false);
}

void ObjectPlaceable::OnStatePlacement(bool active)
{
    if (_triggerZone)
        _triggerZone->node->SetActive(active);
    // The end of a move renews the record of each placeable, not just the moved one.
    // MovementEnable(false) has run by then, so a rack put down for the first time gets its rack
    // record here.
    if (!active)
        RefreshRecord();
}

void ObjectPlaceable::MovementEnable(bool enable)
{
    _isMoving = enable;
    if (enable)
        _placementPreview->SetTransparentMaterial();
    DrawOnTop(enable);
    if (!enable)
        _placementPreview->SetOriginMaterials();
    for (const Ref<Collider>& collider : _colliders)
        if (collider)
            collider->SetTrigger(enable);
    // A body that was kinematic at the start stays so after the move; one that was not is handed
    // back to physics.
    if (_rigidbody)
        _rigidbody->SetKinematic(enable || _defaultKinematicState);
    if (enable && _triggerZone)
        _triggerZone->ObjectPlaceable = this;
    // The first put-down of an unpacked rack drops the box record, or the rack would be saved both
    // as a box and as a rack. For anything else the exchange gives false, and a box keeps its
    // record.
    if (!enable && std::exchange(_isFreshlyUnpacked, false))
        _boxLoaderData.reset();
}

void ObjectPlaceable::OnStart()
{
    RecordLayers(*node);
    RefreshRecord();
    _colliders = node->GetAllInTree<Collider>();
    // Colliders that start switched off are left out, so MovementEnable never changes their
    // trigger setting.
    std::erase_if(_colliders, [](const Ref<Collider>& collider) { return !collider->IsEnabled(); });
    _rigidbody = node->Get<RigidBody>();
    _defaultKinematicState = _rigidbody && _rigidbody->IsKinematic();
}

void ObjectPlaceable::RecordLayers(Node& part)
{
    // The validity volume keeps its own layer, and so does all below it.
    if (part.GetLayer() == GameLayers::TriggerObject)
        return;
    layersMap.emplace_back(part, part.GetLayer());
    for (const Ref<Node>& child : part.Children())
        RecordLayers(*child);
}

void ObjectPlaceable::DrawOnTop(bool isOnTop)
{
    for (const auto& [part, layer] : layersMap)
        if (part)
            part->SetLayer(isOnTop ? GameLayers::CameraStack : layer);
}

void ObjectPlaceable::ForceDisableCanPlaced(bool disable)
{
    if (_triggerZone && _triggerZone->GetCurrentForceDisableState() != disable)
        _triggerZone->ForceDisableCanPlacement(disable);
}

bool ObjectPlaceable::CanPlaced() const
{
    return !_triggerZone || (_triggerZone->CanPlacement && _triggerZone->IsTurnSeen());
}

Decimal ObjectPlaceable::GetRackPrice() const
{
    return _rackGroup ? _rackGroup->RackStruct.basicPrice() : 0;
}

void ObjectPlaceable::RemoveFromFloor()
{
    // Destroying a box's node directly would skip OnDiscarded, and hands that hold the box would
    // not let go.
    if (_box)
        _box->Discard();
    else
        node->Destroy();
}

void ObjectPlaceable::TakeRecordOf(ObjectPlaceable& box)
{
    // Refreshed first, so that the record handed over has the box's last pose and count. Emptying
    // the box's record and its _box then keeps it from writing another, which would save the same
    // goods twice.
    box.RefreshRecord();
    _boxLoaderData = std::exchange(box._boxLoaderData, std::nullopt);
    box._box = nullptr;
    _isFreshlyUnpacked = true;
}

void ObjectPlaceable::RefreshRecord()
{
    if (_box)
        SetBoxLoaderData();
    else if (_rackGroup && !_isFreshlyUnpacked)
        SetRackLoaderData();
}

void ObjectPlaceable::SetBoxLoaderData()
{
    // The product id is read only when the record is made; later calls renew just the pose and the
    // count. A box that is not a products box is taken to be a rack box.
    if (!_boxLoaderData)
    {
        const auto products = _box.As<InteractableProductsBox>();
        _boxLoaderData.emplace().productId =
            products ? products->GetProductId() : _box.As<InteractableRackBox>()->GetProductId();
    }
    NotePose(*_boxLoaderData, *node);
    _boxLoaderData->productCount = _box->Count();
}

/// A rack being moved keeps the pose that it last stood in: where it is now, it may not stand.
void ObjectPlaceable::SetRackLoaderData()
{
    // A standing rack starts a new record at its present pose on each call. A moving one keeps its
    // record, and only the id and the stashes below are renewed; if it has none yet, one is made
    // even in mid-move.
    if (!_rackLoaderData || !_isMoving)
        NotePose(_rackLoaderData.emplace(), *node);
    _rackLoaderData->rackId = _rackGroup->RackStruct.id;
    _rackLoaderData->stashes = _rackGroup->GetStashData();
}

}
