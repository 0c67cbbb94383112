#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"

namespace MiniGames::BoxOfficeMiniGame
{

/// While the player stands at the register, turns taps on the counter into scans and payments.
class StoreInputCheck : public Behaviour
{
public:
    Ref<BoxOfficeMiniGame> boxOfficeMiniGame;

private:
    void OnUpdate() override;
    void CheckInput(Vec2 screenPoint);
};

}
