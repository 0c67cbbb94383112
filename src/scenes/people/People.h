#pragma once

#include "engine/Engine.h"

/// Makes the graph that people and cars follow of the store model's "WayPoints".
void AddWayPoints(Node& graph);

/// The way points of the store's model, the cars, and the spawners of everybody but the player.
void AddPeople(Node& root, Node& store);
