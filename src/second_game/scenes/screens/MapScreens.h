#pragma once

#include "engine/Engine.h"
#include "second_game/scenes/screens/ScreenWiring.h"

namespace Quendal
{

/// Each puts its camera under `screen` and its picture on `layer`.
void BuildMinimap(Node& screen, Node& layer, const ScreenWiring& wiring);
void BuildMap(Node& screen, Node& layer, const ScreenWiring& wiring);

}
