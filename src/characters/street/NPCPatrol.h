#pragma once

#include "app/Namespaces.h"
#include "characters/framework/NpcBehaviour.h"

namespace StateMachine::NPC
{

/// A passer-by: walks from one end of the street to another and vanishes.
class NPCPatrol : public NpcBehaviour
{
public:
    /// One has come to the end of its walk.
    static inline RunLocal<Event<>> OnDestroy;

    NPCPatrol(NPCStateMachine& npcStateMachine, engine::Animator& animator, AIPoint& startWayPoint);

private:
    StateQueue CreateQueueStateMachine() override;
};

}
