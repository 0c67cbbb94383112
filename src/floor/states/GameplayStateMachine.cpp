/*
 * Refuses null states before they reach the wrapped machine, and updates that machine once per
 * frame.
 */
#include "floor/states/GameplayStateMachine.h"

void GameplayStateMachine::SetState(StatePtr state)
{
    if (!state)
        throw InvalidOperation("state");
    _stateMachine.ChangeState(std::move(state));
}

Task<> GameplayStateMachine::RunEachFrame()
{
    while (true)
    {
        _stateMachine.Update();
        co_await NextFrame();
    }
}
