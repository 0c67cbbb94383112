/*
 * Keeps a list of the slots inside the sensor's volume, fed by its enter and exit events.
 */
#include "second_game/shop/TriggerScript.h"

#include "engine/physics/TriggerSensor.h"
#include "second_game/game/Tags.h"
#include "second_game/shop/PlacablePoint.h"

namespace Quendal
{

void TriggerScript::OnCreate()
{
    BecomeInstance();
    const TriggerSensor& sensor = node->Require<TriggerSensor>();
    sensor.OnEnter.Subscribe(this, [this](const Collider& other) { Note(other, true); });
    sensor.OnExit.Subscribe(this, [this](const Collider& other) { Note(other, false); });
}

void TriggerScript::Note(const Collider& other, bool isInReach)
{
    if (other.node->tag != Tags::Point)
        return;
    // References to slots that no longer exist are dropped first.
    RemoveEmpty(placablePoints);
    const Ref<PlacablePoint> slot = other.node->Get<PlacablePoint>();
    // Leaving needs no test for presence, while a slot that enters again keeps its place in the
    // order instead of being listed twice.
    if (!isInReach)
        std::erase(placablePoints, slot);
    else if (slot && std::ranges::count(placablePoints, slot) == 0)
        placablePoints.push_back(slot);
}

}
