/*
 * Lets one state run another and poll IsCompleted to learn when it has ended. Run listens for the
 * inner state's exit, enters it, waits and then exits itself.
 */
#pragma once

#include "app/Namespaces.h"
#include "characters/framework/NpcState.h"

namespace StateMachine::NPC::States
{

/// Runs another state beside the character's current one, and ends when that has.
class SubState : public NpcState
{
public:
    SubState(StatePtr state, std::shared_ptr<IStateCallback> stateCallback)
        : _state(std::move(state)), _stateCallback(std::move(stateCallback))
    {
    }

    void Exit() override
    {
        // Set before the base Exit, so whatever that triggers already sees the state as completed.
        IsCompleted = true;
        NpcState::Exit();
    }

    bool IsCompleted = false;

private:
    Task<> Run() override
    {
        Scope listening;
        bool isDone = false;
        // Subscribed before Enter, as an inner state that ends at once would otherwise go unheard.
        _stateCallback->OnStateExit.Subscribe(listening, [&isDone] { isDone = true; });
        _state->Enter();
        co_await WaitUntil([&isDone] { return isDone; });
        Exit();
    }

    StatePtr _state;
    std::shared_ptr<IStateCallback> _stateCallback;
};

}
