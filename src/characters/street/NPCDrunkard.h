#pragma once

#include "app/Namespaces.h"
#include "characters/framework/NpcBehaviour.h"

class RagdollController;

namespace StateMachine::NPC
{

/// Wanders between the trash spots until it has been knocked over, and then leaves.
class NPCDrunkard : public NpcBehaviour
{
public:
    NPCDrunkard(NPCStateMachine& npcStateMachine, engine::Animator& animator, AIPoint& startWayPoint);

    void CalmDown();

private:
    StateQueue CreateQueueStateMachine() override;
    /// Looks for the body's ragdoll once a frame until it is there, to calm down once it has stood up.
    Task<> Subscribe();

    bool _calmedDown = false;
    Ref<RagdollController> _ragdollController;
};

}
