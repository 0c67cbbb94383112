#pragma once

#include "app/Namespaces.h"
#include "app/state/IState.h"
#include "engine/Engine.h"
#include "engine/core/Strings.h"

namespace StateMachine::NPC::States
{

/// A state of a character. Its work is a task, which is dropped when the state is left or entered again. What fails
/// before the task's first wait fails the entering, for whoever set the state; later failures end only the task.
class NpcState : public Object, public IState, public IStateCallback
{
public:
    void Enter() override
    {
        StopTasks();
        if (const Task<> work = Run(); work.IsDone())
            work.Result();
    }

    void Exit() override
    {
        StopTasks();
        OnStateExit();
    }

protected:
    virtual Task<> Run() = 0;
    /// As the log writes it: "StateMachine.NPC.States.Staff.IdleClientState".
    std::string FullTypeName() const { return Strings::Replace(DebugName(), "::", "."); }
};

}
