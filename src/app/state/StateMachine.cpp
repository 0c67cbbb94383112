/*
 * Changes state in a fixed order, exit, swap, enter, and passes the frame call on to states that
 * want one. The overload with a callback rewires the exit subscription, then delegates to the
 * plain change.
 */
#include "app/state/StateMachine.h"

#include <utility>

namespace StateMachine
{

static bool HaveSameType(const IState& a, const IState& b)
{
    return typeid(a) == typeid(b);
}

void StateMachine::ChangeState(StatePtr newState)
{
    const StatePtr leaving = _currentState;
    if (!newState || (leaving && HaveSameType(*leaving, *newState)))
        return;
    if (leaving)
        leaving->Exit();
    // The fields are settled before Enter runs, so a state that changes the state from its Enter
    // is itself the one that is left.
    _previousState = std::exchange(_currentState, newState);
    _stateUpdatable = std::dynamic_pointer_cast<IStateUpdatable>(newState);
    newState->Enter();
}

void StateMachine::ChangeState(StatePtr newState, std::function<void()> onStateExit)
{
    _previousOnStateExit.Clear();
    _stateCallback = std::dynamic_pointer_cast<IStateCallback>(newState);
    if (_stateCallback && onStateExit)
        _stateCallback->OnStateExit.Subscribe(_previousOnStateExit, std::move(onStateExit));
    ChangeState(std::move(newState));
}

void StateMachine::RevertToPreviousState()
{
    if (!_previousState)
        return;
    ChangeState(_previousState);
    // ChangeState has just stored the state that was left here; without the reset, a second call
    // would swing back to it.
    _previousState.reset();
}

void StateMachine::Update()
{
    if (const auto state = _stateUpdatable)
        state->Update();
}

}
