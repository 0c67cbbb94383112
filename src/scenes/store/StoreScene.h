#pragma once

#include "engine/Engine.h"

/// The store and its street.
void BuildStoreScene(Node& root);
