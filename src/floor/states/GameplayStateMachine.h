#pragma once

#include "app/state/StateMachine.h"
#include "engine/Engine.h"

/// Holds the mode of the store floor: free control, the checkout or the delivery shop.
class GameplayStateMachine : public Object
{
public:
    void Initialize() { RunEachFrame(); }

    void SetState(StatePtr state);
    void RevertToPreviousState() { _stateMachine.RevertToPreviousState(); }
    const StatePtr& CurrentState() const { return _stateMachine.CurrentState(); }

    template <class State>
    bool IsIn() const
    {
        return dynamic_cast<const State*>(CurrentState().get()) != nullptr;
    }

private:
    Task<> RunEachFrame();

    ::StateMachine::StateMachine _stateMachine;
};
