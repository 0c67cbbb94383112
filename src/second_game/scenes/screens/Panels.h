#pragma once

#include "engine/Engine.h"
#include "second_game/scenes/screens/ScreenWiring.h"

namespace Quendal
{

/// Every panel that takes the player's hands off the controls.
void BuildPanels(Node& screen, const ScreenWiring& wiring);

}
