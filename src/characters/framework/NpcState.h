#pragma once

#include "app/Namespaces.h"
#include "app/state/IState.h"
#include "engine/Engine.h"

namespace StateMachine::NPC::States
{

/// A state of a character. Its work is a task, which is dropped when the state is left or entered again, and when the
/// character is knocked down.
class NpcState : public Object, public IState, public IStateCallback
{
public:
    void Enter() override
    {
        StopTasks();
        Run();
    }

    void Exit() override
    {
        StopTasks();
        OnStateExit();
    }

protected:
    virtual Task<> Run() = 0;
};

}
