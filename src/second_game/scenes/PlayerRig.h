#pragma once

#include "engine/Engine.h"

namespace Quendal
{

class AdvancedGameManager;
class HeroPlayerScript;

/// The player's body at `start`, and the camera with the hands that follows it.
HeroPlayerScript& BuildPlayer(Node& root, const Node& start, AdvancedGameManager& game);

}
