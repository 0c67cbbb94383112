/*
 * Puts a drunkard at a random street end and hands that same point to its behaviour as the start.
 */
#include "characters/street/NpcDrunkardController.h"

#include "characters/avatars/CharacterAvatar.h"
#include "characters/street/NPCDrunkard.h"
#include "characters/way_points/AILocationWayPoints.h"
#include "ui/tutorial/TutorialModule.h"

namespace StateMachine::NPC::Controllers
{

void NpcDrunkardController::Construct(TutorialModule& tutorialModule)
{
    _tutorialModule = tutorialModule;
}

void NpcDrunkardController::SpawnNpc()
{
    // The tutorial is checked here and not in CreateNpc, so a direct call to CreateNpc adds a
    // drunkard even during the tutorial.
    if (_tutorialModule->IsTutorialFinished)
        CreateNpc();
}

void NpcDrunkardController::CreateNpc()
{
    AIPoint& start = AILocationWayPoints::Instance().GetRandomPoint(AIPoint::WayPointType::StartEndCharacters);
    NPCStateMachine& character = InstantiateNpcStateMachine(start.Position());
    character.Init(std::make_shared<NPCDrunkard>(character, character.CharacterAvatar().Animator(), start));
}

}
