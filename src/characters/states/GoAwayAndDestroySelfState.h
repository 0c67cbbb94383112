#pragma once

#include "app/Namespaces.h"
#include "characters/framework/NPCStateMachine.h"
#include "characters/framework/NpcState.h"

namespace StateMachine::NPC::States
{

/// Walks straight to one of the street's ends and vanishes there.
class GoAwayAndDestroySelfState : public NpcState
{
public:
    explicit GoAwayAndDestroySelfState(NPCStateMachine& npcStateMachine) : _npcStateMachine(npcStateMachine) {}

private:
    Task<> Run() override;

    Ref<NPCStateMachine> _npcStateMachine;
};

}
