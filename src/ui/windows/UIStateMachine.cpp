/*
 * Keeps window states by name and hands switches to the inner state machine. Switching by name
 * goes through StateNamed, which throws if the name is unknown, while IsIn simply answers false.
 */
#include "ui/windows/UIStateMachine.h"

void UIStateMachine::AddStateWindow(const std::string& name, std::shared_ptr<UIWindowState> state)
{
    Log::Info("Adding state window {0}", name);
    // Assignment overwrites, so a real window can take over the name of a placeholder.
    States[name] = std::move(state);
}

void UIStateMachine::SetNewState(const std::string& name)
{
    SetState(StateNamed(name));
}

void UIStateMachine::SetState(StatePtr state)
{
    if (!state)
        throw InvalidOperation("state");
    _stateMachine.ChangeState(std::move(state));
}

bool UIStateMachine::IsIn(const std::string& name) const
{
    const auto found = States.find(name);
    // Compares state objects, not names: a state replaced while current no longer counts as being
    // in that name.
    return found != States.end() && found->second == _stateMachine.CurrentState();
}

const std::shared_ptr<UIWindowState>& UIStateMachine::StateNamed(const std::string& name) const
{
    const auto found = States.find(name);
    if (found == States.end())
        throw InvalidOperation("State name Error: " + name);
    return found->second;
}

void UIStateMachine::AddPlaceholder(const std::string& name)
{
    // emplace leaves an existing entry alone and reports false, so a placeholder never displaces a
    // window.
    if (!States.emplace(name, UIWindowState::Create(UIStateType::UIDonateState, nullptr)).second)
        throw InvalidOperation("The state is already registered: " + name);
}
