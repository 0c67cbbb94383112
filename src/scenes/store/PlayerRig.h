#pragma once

#include "engine/Engine.h"

/// Adds the player, standing at `start`, and the cameras that show the game.
Node& AddPlayer(Node& root, const Node& start);
