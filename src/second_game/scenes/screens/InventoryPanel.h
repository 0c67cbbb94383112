#pragma once

#include "engine/Engine.h"
#include "second_game/scenes/screens/ScreenWiring.h"

namespace Quendal
{

/// The list that is both the supplier's offer and the player's storage.
void BuildInventoryPanel(Node& layer, const ScreenWiring& wiring);

}
