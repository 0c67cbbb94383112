#pragma once

#include "app/Namespaces.h"
#include "characters/framework/NpcBehaviour.h"
#include "characters/framework/NpcState.h"
#include "characters/motion/NavMeshAgentController.h"
#include "characters/way_points/AILocationWayPoints.h"

namespace StateMachine::NPC::States
{

/// Follows the way points from the role's start to a target. Without a route it ends at once.
class WalkToWayPointState : public NpcState
{
public:
    WalkToWayPointState(AILocationWayPoints& aiLocationWayPoints, NpcBehaviour& npcBehaviour, AIPoint& target)
        : _npcBehaviour(npcBehaviour), _target(target), _aiLocationWayPoints(aiLocationWayPoints)
    {
    }

private:
    Task<> Run() override
    {
        for (const Ref<AIPoint>& point : _aiLocationWayPoints->FindPath(*_npcBehaviour.StartWayPoint, *_target))
            co_await _npcBehaviour.Motion().WalkTo(point->Position());
        Exit();
    }

    NpcBehaviour& _npcBehaviour;
    Ref<AIPoint> _target;
    Ref<AILocationWayPoints> _aiLocationWayPoints;
};

}
