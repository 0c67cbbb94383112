#pragma once

#include "app/Namespaces.h"
#include "characters/framework/NpcBehaviour.h"

namespace StateMachine::NPC
{

/// Wanders between the trash spots until it has been knocked over, and then leaves.
class NPCDrunkard : public NpcBehaviour
{
public:
    NPCDrunkard(NPCStateMachine& npcStateMachine, engine::Animator& animator, AIPoint& startWayPoint);

    void CalmDown() { _calmedDown = true; }

private:
    StateQueue CreateQueueStateMachine() override;

    bool _calmedDown = false;
};

}
