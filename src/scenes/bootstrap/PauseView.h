/*
 * Declares the function that builds the pause service and its dialog.
 */
#pragma once

#include "engine/Engine.h"

class GamePause;

GamePause& BuildPause(Node& root);
