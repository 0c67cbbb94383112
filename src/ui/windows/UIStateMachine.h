#pragma once

#include "app/state/StateMachine.h"
#include "ui/windows/UIWindowState.h"

/// Shows at most one of its windows at a time, switched by name.
class UIStateMachine : public Object
{
public:
    /// Replaces a state of the same name.
    virtual void AddStateWindow(const std::string& name, std::shared_ptr<UIWindowState> state);
    /// Throws for a name that is not registered.
    virtual void SetNewState(const std::string& name);
    void SetState(StatePtr state);
    /// Goes back one step, once.
    void RevertToPreviousState() { _stateMachine.RevertToPreviousState(); }

    /// Whether the state registered under that name is the current one.
    bool IsIn(const std::string& name) const;

    std::map<std::string, std::shared_ptr<UIWindowState>> States;

protected:
    const std::shared_ptr<UIWindowState>& StateNamed(const std::string& name) const;
    /// Registers a state that shows nothing. All such states are of one class, so a switch between two is ignored.
    void AddPlaceholder(const std::string& name);

private:
    ::StateMachine::StateMachine _stateMachine;
};
