/*
 * Offers the one call that builds the main menu below a root node.
 */
#pragma once

#include "engine/Engine.h"

namespace Quendal
{

void BuildMenuScene(Node& root);

}
