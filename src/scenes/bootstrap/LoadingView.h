/*
 * Declares the function that builds the loading screen under a root.
 */
#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"

LoadingScreen& BuildLoadingScreen(Node& root);
