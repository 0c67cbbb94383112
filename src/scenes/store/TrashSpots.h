#pragma once

#include "engine/Engine.h"

/// Puts the trash controller on `node`, with the spots of the store's model.
void AddTrashSpots(Node& node, Node& store);
