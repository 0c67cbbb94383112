#pragma once

#include "app/Namespaces.h"
#include "engine/core/Event.h"

namespace StateMachine
{

/// A state that runs tasks or subscribes to something derives from Object too.
class IState
{
public:
    virtual ~IState() = default;

    virtual void Enter() = 0;
    virtual void Exit() = 0;
};

/// A state that wants a call every frame.
class IStateUpdatable
{
public:
    virtual ~IStateUpdatable() = default;

    virtual void Update() = 0;
};

/// A state that announces when it has finished its work.
class IStateCallback
{
public:
    virtual ~IStateCallback() = default;

    engine::Event<> OnStateExit;
};

using StatePtr = std::shared_ptr<IState>;

}

using StateMachine::StatePtr;
