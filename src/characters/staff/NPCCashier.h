#pragma once

#include "app/Namespaces.h"
#include "characters/framework/NpcBehaviour.h"

class BoxOfficeMiniGameRef;

namespace StateMachine::NPC
{

/// Takes the register for good and serves the queue in the player's place.
class NPCCashier : public NpcBehaviour
{
public:
    NPCCashier(NPCStateMachine& npcStateMachine, engine::Animator& animator, AIPoint& startWayPoint,
               BoxOfficeMiniGameRef& boxOfficeMiniGameRef);

private:
    void BindStates(BoxOfficeMiniGameRef& boxOfficeMiniGameRef);
    StateQueue CreateQueueStateMachine() override;
};

}
