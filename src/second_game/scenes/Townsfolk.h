#pragma once

#include "engine/Engine.h"

namespace Quendal
{

class AdvancedGameManager;

/// The supplier, the staff and the customers, from Configurations/Quendal/People.json.
void BuildTownsfolk(Node& parent, Node& town, AdvancedGameManager& game);

}
