#pragma once

#include "engine/Engine.h"

class GamePause;

/// The card that the on-device ad service shows.
void BuildAdCard(Node& root, GamePause& pause);
