#pragma once

#include "engine/Engine.h"
#include "second_game/game/Mode.h"

namespace Quendal
{

/// Registers the game's two scenes and loads the menu.
void Launch(ControllerType controls);

}
