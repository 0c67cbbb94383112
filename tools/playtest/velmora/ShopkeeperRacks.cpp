/*
 * Unpacks, carries, turns and places racks. The rack in hand is whatever the placer controller
 * currently moves, so the helpers and HoldRackAt need a rack to have been unpacked or lifted
 * first. PlaceRack repeats choosing a spot, standing near it and tapping until the controller has
 * let go of the rack. BuyRack strings the steps together from the order to the finished rack.
 */
#include "engine/injection/Container.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "floor/GameLayers.h"
#include "floor/boxes/InteractableBox.h"
#include "floor/placement/ObjectPlaceable.h"
#include "floor/placement/ObjectPlacerController.h"
#include "floor/placement/ObjectTriggerZone.h"
#include "floor/racks/InteractableStash.h"
#include "floor/racks/RackGroup.h"
#include "playtest/velmora/Shopkeeper.h"

namespace playtest::velmora
{
namespace
{

Ref<ObjectPlaceable> Moved()
{
    return Service<ObjectPlacerController>().CurrentPlaceableObject;
}

/// Whether the moved rack would find nothing in its way there: nothing solid, and no zone kept clear of racks.
bool LooksFree(const RackSpot& spot)
{
    const Node& zone = *Moved()->_triggerZone->node;
    const BoxCollider& room = zone.Require<BoxCollider>();
    const Quat rotation = Euler(0, spot.yaw, 0);
    // The collider's centre is relative to its node, so it is turned by the spot's yaw before
    // being added to the position.
    const auto inTheRoom = Physics::OverlapBox(spot.position + rotation * room.Center(), room.Size(), rotation,
                                               LayerMask::AllBut({GameLayers::Floor}));
    // The rack's own colliders are ignored, and so are triggers other than a NoRackZone.
    return std::ranges::none_of(inTheRoom, [&](const Ref<Collider>& other) {
        return !other->node->IsInside(*zone.Parent()) && (!other->IsTrigger() || other->node->Get<NoRackZone>());
    });
}

std::optional<RackSpot> FreeSpot()
{
    for (const RackSpot& spot : HallPlan())
        if (LooksFree(spot))
            return spot;
    return std::nullopt;
}

/// In front of the spot if possible, and out of the rack's way.
Vec3 PlaceToStand(const RackSpot& spot)
{
    // Tries the front first, then both sides by turns, and the back last. A spot with yaw 90 is
    // tried from 90, 120 and 60 degrees.
    for (const float angle : {0, 30, -30, 60, -60, 90, -90, 135, -135, 180})
    {
        const Vec3 place = spot.position + Euler(0, spot.yaw + angle, 0) * Axis::Forward * 2.6f;
        // A place more than 0.3 off the walkable mesh is passed over.
        if (const auto onMesh = NavMesh::NearestPoint(place, 0.3f))
            return *onMesh;
    }
    throw Failure("There is nowhere to stand near the rack's spot");
}

}

Ref<RackGroup> Shopkeeper::Unpack(const std::string& rackId)
{
    _test.Expect(!BoxesOf(rackId).empty() && Fetch(BoxesOf(rackId).front()), "a box with {}", rackId);
    thumbs.Tap(Actions::Open);
    _test.Until("the rack is unpacked", [] { return bool(Moved()); });
    // Taken from the moved object, so it has to wait until the box has turned into a rack.
    return Moved()->node->Require<RackGroup>();
}

void Shopkeeper::Lift(Ref<RackGroup> rack)
{
    Select(rack->InteractableStashes.front()->node);
    thumbs.Tap(Actions::Move);
    _test.Expect(rack->IsBeingMoved(), "the rack is lifted");
}

void Shopkeeper::HoldRackAt(const RackSpot& spot)
{
    WalkTo(PlaceToStand(spot), spot.position);
    // Measured anew after each tap. From 0 to 270 the short way is -90, which calls for TurnLeft.
    const auto turnLeftToDo = [&] { return DeltaAngle(Moved()->node->Angles().y, spot.yaw); };
    for (int turns = 0; turns < 2 && std::abs(turnLeftToDo()) > 45; ++turns)
        thumbs.Tap(turnLeftToDo() < 0 ? Actions::TurnLeft : Actions::TurnRight);
    LookAt(spot.position);
}

void Shopkeeper::PlaceRack(std::optional<RackSpot> spot)
{
    for (int tries = 0; Moved(); ++tries)
    {
        // A given spot is tried again and again, while a free one is searched for anew each time,
        // so a spot that became blocked is passed over. No spot at all fails at once.
        const std::optional<RackSpot> chosen = spot ? spot : FreeSpot();
        _test.Expect(chosen && tries < 10, "room for the rack");
        HoldRackAt(*chosen);
        // Somebody may be walking through.
        if (_test.TryUntil([] { return Moved()->CanPlaced(); }, 3) && !ClosePopUps())
            thumbs.Tap(Actions::Place);
    }
}

Ref<RackGroup> Shopkeeper::BuyRack(const std::string& rackId, std::optional<RackSpot> spot)
{
    Order(rackId);
    WaitForDeliveries();
    const Ref<RackGroup> rack = Unpack(rackId);
    PlaceRack(spot);
    // The reference was taken while the rack was being moved and still points to it where it
    // stands.
    return rack;
}

}
