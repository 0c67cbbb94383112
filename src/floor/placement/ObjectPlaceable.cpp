#include "floor/placement/ObjectPlaceable.h"

#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "floor/GameLayers.h"
#include "floor/boxes/InteractableProductsBox.h"
#include "floor/boxes/InteractableRackBox.h"
#include "floor/placement/ObjectPlacerController.h"
#include "floor/placement/ObjectTriggerZone.h"
#include "floor/racks/RackGroup.h"
#include "floor/selection/ResponsiveSelectableObject.h"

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
    OnStatePlacement(false);
}

void ObjectPlaceable::OnStatePlacement(bool active)
{
    if (_triggerZone)
        _triggerZone->node->SetActive(active);
}

void ObjectPlaceable::MovementEnable(bool enable)
{
    if (enable)
        RefreshRecord();
    _isMoving = enable;
    DrawOnTop(enable);
    if (enable)
    {
        _placementPreview->SetTransparentMaterial();
        return SuspendPresence();
    }
    _placementPreview->SetOriginMaterials();
    if (_box)
        _box->OnRelease();
    for (const Ref<Behaviour>& part : std::exchange(_suspended, {}))
        if (part)
            part->SetEnabled(true);
    if (std::exchange(_isFreshlyUnpacked, false))
        _boxLoaderData.reset();
}

void ObjectPlaceable::SuspendPresence()
{
    if (_box)
        return _box->OnTake();
    for (const Ref<Behaviour>& part : node->GetAllInTree<Behaviour>())
    {
        const bool isFelt = part.As<Collider>() || part.As<NavObstacle>() || part.As<ResponsiveSelectableObject>();
        if (!isFelt || !part->IsEnabled())
            continue;
        part->SetEnabled(false);
        _suspended.push_back(part);
    }
}

void ObjectPlaceable::OnStart()
{
    RecordLayers(*node);
    RefreshRecord();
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
    if (_triggerZone)
    {
        _triggerZone->ForceDisableCanPlacement(disable);
        _triggerZone->Check();
    }
    _placementPreview->ApplyFeedbackToPreview(CanPlaced());
}

bool ObjectPlaceable::CanPlaced() const
{
    return !_triggerZone || _triggerZone->CanPlacement;
}

Decimal ObjectPlaceable::GetRackPrice() const
{
    return _rackGroup ? _rackGroup->RackStruct.basicPrice() : 0;
}

void ObjectPlaceable::RemoveFromFloor()
{
    if (_box)
        _box->Discard();
    else
        node->Destroy();
}

void ObjectPlaceable::TakeRecordOf(ObjectPlaceable& box)
{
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
    if (!_boxLoaderData)
    {
        const auto products = _box.As<InteractableProductsBox>();
        _boxLoaderData.emplace().productId =
            products ? products->GetProductId() : _box.As<InteractableRackBox>()->GetProductId();
        NotePose(*_boxLoaderData, *node);
    }
    if (!_isMoving)
        NotePose(*_boxLoaderData, *node);
    _boxLoaderData->productCount = _box->Count();
}

void ObjectPlaceable::SetRackLoaderData()
{
    if (!_rackLoaderData || !_isMoving)
        NotePose(_rackLoaderData.emplace(), *node);
    _rackLoaderData->rackId = _rackGroup->RackStruct.id;
    _rackLoaderData->stashes = _rackGroup->GetStashData();
}

}
