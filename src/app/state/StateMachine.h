#pragma once

#include "app/Namespaces.h"
#include "app/state/IState.h"

namespace StateMachine
{

/// Holds a current and a previous state. A state may change the state from its Enter or Update.
class StateMachine
{
public:
    /// Ignores an empty state, and one of the same type as the current one.
    void ChangeState(StatePtr newState);
    /// First moves the exit callback to `newState`, even if the change is then ignored.
    void ChangeState(StatePtr newState, std::function<void()> onStateExit);
    /// Goes back one step, once.
    void RevertToPreviousState();
    void Update();

    const StatePtr& CurrentState() const { return _currentState; }
    /// Forgets the current state without leaving it.
    void RemoveCurrentState() { _currentState.reset(); }

private:
    StatePtr _currentState;
    StatePtr _previousState;
    std::shared_ptr<IStateUpdatable> _stateUpdatable;
    std::shared_ptr<IStateCallback> _stateCallback;
    /// Owns the subscription to `_stateCallback`.
    engine::Scope _previousOnStateExit;
};

}
