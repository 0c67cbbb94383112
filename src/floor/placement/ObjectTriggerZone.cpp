/*
 * Keeps track of whether a placeable object may stand where it is. Trigger events from the sensor
 * on its node pass through a filter, and what is left sets one flag, the grid's colour and the
 * tint of the ghost together. A forced ban shuts the events out until it is lifted.
 */
#include "floor/placement/ObjectTriggerZone.h"

#include "engine/physics/Collider.h"
#include "engine/physics/TriggerSensor.h"
#include "engine/render/MeshRenderer.h"
#include "floor/GameLayers.h"
#include "floor/placement/ObjectPlaceable.h"

namespace Systems::PlaceableObjectSystem
{

static constexpr Color _correctColor = Colors::Green, _wrongColor = Colors::Red;

void ObjectTriggerZone::OnCreate()
{
    auto& sensor = node->GetOrAdd<TriggerSensor>();
    sensor.layers = LayerMask::AllBut({GameLayers::Floor});
    // Stay is heard as well as enter: when one of two solids leaves, the exit shows the spot as
    // free, and the next stay of the other rules it out again.
    sensor.OnEnter.Subscribe(this, [this](const Collider& other) { Touched(other, true); });
    sensor.OnStay.Subscribe(this, [this](const Collider& other) { Touched(other, true); });
    sensor.OnExit.Subscribe(this, [this](const Collider& other) { Touched(other, false); });
}

void ObjectTriggerZone::Touched(const Collider& other, bool isInside)
{
    if (!_forceDisableCanPlacement && Counts(other))
        Show(!isInside);
}

/// The object's own parts never stand in its way, nor does any trigger but a no-rack zone, and that for racks only.
bool ObjectTriggerZone::Counts(const Collider& other) const
{
    if (other.node->IsInside(*node->Parent()))
        return false;
    return !other.IsTrigger() || (isRack && other.node->Get<NoRackZone>());
}

void ObjectTriggerZone::ForceDisableCanPlacement(bool disable)
{
    _forceDisableCanPlacement = disable;
    Show(!disable);
}

void ObjectTriggerZone::Show(bool canPlacement)
{
    CanPlacement = canPlacement;
    placementGrid->material->color = canPlacement ? _correctColor : _wrongColor;
    if (ObjectPlaceable)
        ObjectPlaceable->PlacementPreview().ApplyFeedbackToPreview(canPlacement);
}

}
