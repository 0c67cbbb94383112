#pragma once

#include "engine/Engine.h"

/// Writes the store's name on the boards of the store model, outside and in.
void AddNameSigns(Node& store);
