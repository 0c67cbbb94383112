#pragma once

#include "engine/Engine.h"
#include "engine/physics/Collider.h"

namespace Quendal
{

class PlacablePoint;

/// The volume before the player's eyes in which shelf slots are within reach.
class TriggerScript final : public Behaviour, public Singleton<TriggerScript>
{
public:
    /// In the order in which they came into reach.
    std::vector<Ref<PlacablePoint>> placablePoints;

private:
    void OnCreate() override;
    void Note(const Collider& other, bool isInReach);
};

}
