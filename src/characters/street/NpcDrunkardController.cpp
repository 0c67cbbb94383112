#include "characters/street/NpcDrunkardController.h"

#include "characters/avatars/CharacterAvatar.h"
#include "characters/street/NPCDrunkard.h"
#include "characters/way_points/AILocationWayPoints.h"

void NpcDrunkardController::CreateNpc()
{
    AIPoint& start = AILocationWayPoints::Instance().GetRandomPoint(AIPoint::WayPointType::StartEndCharacters);
    NPCStateMachine& character = InstantiateNpcStateMachine(start.Position());
    character.Init(std::make_shared<NPCDrunkard>(character, character.CharacterAvatar().Animator(), start));
}
