/*
 * Offers the one call that fills a root node with the playable scene.
 */
#pragma once

#include "engine/Engine.h"
#include "second_game/game/Mode.h"

namespace Quendal
{

void BuildGameplayScene(Node& root, ControllerType controls);

}
