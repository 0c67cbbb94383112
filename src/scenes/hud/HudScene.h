#pragma once

#include "engine/Engine.h"

/// The panels over the store; each is a root object.
void BuildHudScene(Node& root);
