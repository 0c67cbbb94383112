#pragma once

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavPath.h"

namespace Quendal
{

/// Somebody who walks the navigation mesh and decides twice a second.
class Walker : public Behaviour
{
public:
    Ref<NavAgent> agent;
    std::string Name;
    Ref<Animator> animator;
    Ref<Node> target;
    /// May lie in the future, which puts the next decision off.
    double lastCheckTime = 0;

protected:
    void OnEnable() override;
    void ShowSpeed() { animator->SetFloat("Speed", glm::length(agent->Velocity())); }
    bool IsTimeToDecide();
    void WalkTo(Vec3 destination);
    /// Within the stopping distance of the target, as the crow flies.
    bool HasArrived() const { return node->DistanceTo(*target) <= agent->stoppingDistance; }
    bool IsPathBad() const { return agent->Status() != PathStatus::Complete; }
    /// One frame's worth of turning.
    void TurnTo(const Node& other, float rate = 6);
};

}
