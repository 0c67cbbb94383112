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
    const Ref<PlacablePoint> slot = other.node->Get<PlacablePoint>();
    std::erase(placablePoints, slot);
    if (isInReach)
        placablePoints.push_back(slot);
    RemoveEmpty(placablePoints);
}

}
