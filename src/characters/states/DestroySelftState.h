/*
 * Does all its work on entry: it runs the optional callback and then destroys the character's
 * node.
 */
#pragma once

#include "app/Namespaces.h"
#include "characters/framework/NPCStateMachine.h"

namespace StateMachine::NPC::States
{

/// Removes the character.
class DestroySelftState : public IState
{
public:
    explicit DestroySelftState(NPCStateMachine& npcStateMachine, std::function<void()> onDestroy = {})
        : _npc(npcStateMachine.node), _onDestroy(std::move(onDestroy))
    {
    }

    void Enter() override
    {
        // The callback goes first, while the node has not yet been told to go.
        if (_onDestroy)
            _onDestroy();
        _npc->Destroy();
    }

    void Exit() override {}

private:
    Ref<Node> _npc;
    std::function<void()> _onDestroy;
};

}
