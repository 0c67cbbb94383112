/*
 * Draws a head count from the configured range at the start, then adds one walker whenever
 * NPCPatrol::OnDestroy is raised. The random end point a walker is placed at is also handed to its
 * behaviour as the start of its route.
 */
#include "characters/street/NPCPatroleController.h"

#include "app/config/GameConfig.h"
#include "characters/avatars/CharacterAvatar.h"
#include "characters/street/NPCPatrol.h"
#include "characters/way_points/AILocationWayPoints.h"

namespace StateMachine::NPC::Controllers
{

void NPCPatroleController::OnStart()
{
    // Subscribed before the first walkers exist, so that no ending can go unanswered.
    NPCPatrol::OnDestroy->Subscribe(this, &NPCPatroleController::CreateOneNpc);
    CreateNpc();
}

void NPCPatroleController::CreateNpc()
{
    const PositiveRange range = _gameConfig->DataSO().CreatePatrolNpc;
    for (int count = Random::Int(range.min, range.max); count > 0; --count)
        CreateOneNpc();
}

void NPCPatroleController::CreateOneNpc()
{
    AIPoint& start = AILocationWayPoints::Instance().GetRandomPoint(AIPoint::WayPointType::StartEndCharacters);
    NPCStateMachine& character = InstantiateNpcStateMachine(start.Position());
    character.Init(std::make_shared<NPCPatrol>(character, character.CharacterAvatar().Animator(), start));
}

}
