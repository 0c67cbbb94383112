/*
 * Sends a character to a random end point and removes it there. The walk runs as a sub-state
 * within this state's own Run.
 */
#include "characters/states/GoAwayAndDestroySelfState.h"

#include "characters/states/DestroySelftState.h"
#include "characters/states/SubState.h"
#include "characters/states/WalkToDestinationState.h"
#include "characters/way_points/AILocationWayPoints.h"

namespace StateMachine::NPC::States
{

Task<> GoAwayAndDestroySelfState::Run()
{
    const Vec3 end = AILocationWayPoints::Instance().GetRandomPositionPoint(AIPoint::WayPointType::StartEndCharacters);
    const auto walk = std::make_shared<WalkToDestinationState>(_npcStateMachine->NavMeshAgentController(), end);
    // The walk is passed twice, as the state to run and as the source of the exit event.
    SubState leaving(walk, walk);
    leaving.Enter();
    co_await WaitUntil([&leaving] { return leaving.IsCompleted; });
    // Exit is handed over as the callback, so this state ends before the node is destroyed.
    DestroySelftState(*_npcStateMachine, [this] { Exit(); }).Enter();
}

}
