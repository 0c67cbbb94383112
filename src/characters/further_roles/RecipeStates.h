#pragma once

#include "app/Namespaces.h"
#include "app/state/IState.h"
#include "engine/core/Error.h"

namespace StateMachine::NPC::States::Staff
{

/// The store has no kitchen: entering or leaving a recipe state is an error.
class RecipeState : public IState, public IStateCallback
{
public:
    void Enter() override { throw engine::NotImplemented(); }
    void Exit() override { throw engine::NotImplemented(); }
};

class IdleRecipeState : public RecipeState
{
};

class PrepareRecipeState : public RecipeState
{
};

}
