#pragma once

#include "app/startup/IInitializable.h"
#include "floor/input/GameActions.h"

/// The start-up service that enables the input actions for the whole run.
class InputActionSystem : public Behaviour, public IInitializable
{
public:
    Task<> Initialize() override;

    GameActions& inputActions = GameActions::Instance();
};
