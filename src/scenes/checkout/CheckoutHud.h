#pragma once

#include "engine/Engine.h"

/// The overlay of the register with its payment panels, and the register's screen, as roots of the HUD scene.
void AddCheckoutHud(Node& root);
