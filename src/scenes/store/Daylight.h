#pragma once

#include "engine/Engine.h"

/// Adds the sky, the sun and the lamps, which follow the day. `store` holds the store's model.
void AddDaylight(Node& node, Node& store);
