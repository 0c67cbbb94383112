#pragma once

#include "engine/Engine.h"

namespace engine
{
class Button;
}

/// Makes the button on its node sign the player out and start the game afresh.
class LogoutButton : public Behaviour
{
public:
    void Logout();

    /// The button on its node, found when it starts.
    Ref<Button> button;

private:
    void OnStart() override;
};
