/*
 * Ties a role to its character, and reaches the indicator through the avatar anew at each call.
 */
#include "characters/framework/NpcBehaviour.h"

#include "characters/avatars/CharacterAvatar.h"
#include "characters/way_points/AIPoint.h"

namespace StateMachine::NPC
{

// Does not call PlayBehaviour: CreateQueueStateMachine is still pure virtual here, so that is left
// to the derived constructor.
NpcBehaviour::NpcBehaviour(NPCStateMachine& npcStateMachine, engine::Animator& animator, AIPoint& startWayPoint)
    : NpcStateMachine(npcStateMachine), Animator(animator), StartWayPoint(startWayPoint)
{
}

void NpcBehaviour::SetIndicatorSprite(IndicatorType indicatorType)
{
    Container().NpcIndicator->SetSprite(indicatorType);
}

CharacterContainer& NpcBehaviour::Container() const
{
    return NpcStateMachine->CharacterAvatar().CharacterContainer();
}

}
