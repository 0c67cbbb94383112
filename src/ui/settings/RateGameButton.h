#pragma once

#include "engine/Engine.h"

/// Makes the button on its node open the game's page in the store.
class RateGameButton : public Behaviour
{
public:
    void OpenStorePage();

private:
    void OnStart() override;
};
