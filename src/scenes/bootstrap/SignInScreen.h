#pragma once

#include "engine/Engine.h"

/// The store front and the sign-in card. `next` is switched on when the player leaves the screen.
Node& BuildSignInScreen(Node& root, Node& next);
