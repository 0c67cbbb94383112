#pragma once

#include "engine/Engine.h"
#include "second_game/scenes/screens/ScreenWiring.h"

namespace Quendal
{

/// The four tools, and the staff for hire.
void BuildToolPanel(Node& layer, const ScreenWiring& wiring);

}
