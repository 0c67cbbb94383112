#pragma once

#include "app/Namespaces.h"
#include "characters/framework/NpcBehaviour.h"

namespace StateMachine::NPC
{

/// Keeps going for the drunkard and swinging at him, to no effect.
class NPCSecurityGuard : public NpcBehaviour
{
public:
    NPCSecurityGuard(NPCStateMachine& npcStateMachine, engine::Animator& animator, AIPoint& startWayPoint);

    Ref<Node> TargetTransform;

private:
    StateQueue CreateQueueStateMachine() override;
};

}
