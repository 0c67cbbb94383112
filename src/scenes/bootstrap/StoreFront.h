#pragma once

#include "engine/Engine.h"

/// The store from across the street, to look at only. When `node` is switched off it goes for good, and `next` comes
/// on.
void BuildStoreFront(Node& node, Node& next);
