/*
 * Walks an agent to a fixed position and then exits.
 */
#pragma once

#include "app/Namespaces.h"
#include "characters/framework/NpcState.h"
#include "characters/motion/NavMeshAgentController.h"

namespace StateMachine::NPC::States
{

/// Ends on arrival.
class WalkToDestinationState : public NpcState
{
public:
    // The position is stored by value, so the goal stays put even if the object it came from
    // moves.
    WalkToDestinationState(NavMeshAgentController& navMeshAgentController, Vec3 moveToPosition)
        : _moveToPosition(moveToPosition), _navMeshAgentController(navMeshAgentController)
    {
    }

private:
    Task<> Run() override
    {
        co_await _navMeshAgentController->WalkTo(_moveToPosition);
        // Tells whoever waits for this state, such as a SubState, to go on.
        Exit();
    }

    Vec3 _moveToPosition;
    Ref<NavMeshAgentController> _navMeshAgentController;
};

}
