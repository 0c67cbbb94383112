#pragma once

#include "engine/Engine.h"
#include "second_game/scenes/screens/ScreenWiring.h"

namespace Quendal
{

/// The look surface, the joystick and the buttons under the right thumb.
void BuildTouchControls(Node& layer, const ScreenWiring& wiring);

}
