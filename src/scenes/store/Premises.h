#pragma once

#include "engine/Engine.h"

/// Builds the hall and the street on `node`, with the terminal, the bin, the sign and the navigation mesh.
Node& AddPremises(Node& node);
/// Adds what brings the saved racks and boxes back.
void AddFloorLoader(Node& node, Node& store);
