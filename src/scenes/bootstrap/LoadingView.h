#pragma once

#include "engine/Engine.h"

class LoadingScreen;

LoadingScreen& BuildLoadingScreen(Node& root);
