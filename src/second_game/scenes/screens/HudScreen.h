#pragma once

#include "engine/Engine.h"
#include "second_game/scenes/screens/ScreenWiring.h"

namespace Quendal
{

/// All that is on the screen while the player walks about.
void BuildHud(Node& screen, const ScreenWiring& wiring);

}
