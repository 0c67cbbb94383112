#pragma once

#include "engine/Engine.h"

/// Makes the button on its node sign the player out and start the game afresh.
class LogoutButton : public Behaviour
{
public:
    void Logout();

private:
    void OnStart() override;
};
