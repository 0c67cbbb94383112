/*
 * Turns a route over the way points into a queue of states: one walk per point, then a state that
 * carries the callback raising OnDestroy. When no route is found, the queue holds nothing but a
 * removal without that callback.
 */
#include "characters/street/NPCPatrol.h"

#include "characters/states/DestroySelftState.h"
#include "characters/states/WalkToDestinationState.h"
#include "characters/way_points/AILocationWayPoints.h"

namespace StateMachine::NPC
{

NPCPatrol::NPCPatrol(NPCStateMachine& npcStateMachine, engine::Animator& animator, AIPoint& startWayPoint)
    : NpcBehaviour(npcStateMachine, animator, startWayPoint)
{
    // Called from this constructor, since a virtual call made in the base's would not reach the
    // override below.
    PlayBehaviour();
}

StateQueue NPCPatrol::CreateQueueStateMachine()
{
    const auto path = AILocationWayPoints::Instance().GetPathFromStartToRandomFinish(
        AIPoint::WayPointType::StartEndCharacters, StartWayPoint);
    // Its replacement might find no way either, and so on without end.
    if (path.empty())
        return {std::make_shared<DestroySelftState>(*NpcStateMachine)};

    StateQueue queue;
    for (const Ref<AIPoint>& point : path)
        queue.push_back(std::make_shared<WalkToDestinationState>(Motion(), point->Position()));
    queue.push_back(std::make_shared<DestroySelftState>(*NpcStateMachine, [] { (*OnDestroy)(); }));
    return queue;
}

}
