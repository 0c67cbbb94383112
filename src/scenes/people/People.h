#pragma once

#include "engine/Engine.h"

/// The way points of the store's model, the cars, and the spawners of everybody but the player.
void AddPeople(Node& root, Node& store);
