#pragma once

#include "engine/Engine.h"

/// The scene that stays for the whole run: the services, and the screens that lie over everything else.
void BuildBootstrapScene(Node& root);
