#pragma once

#include "engine/Engine.h"

/// Every product of the catalogue, filling its small and its big rack.
void BuildRackFitScene(Node& root);
/// The store's hall with one station for each thing that is built, but that play never sets off.
void BuildWorkshopScene(Node& root);
