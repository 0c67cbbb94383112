#pragma once

#include "engine/Engine.h"

namespace Quendal
{

/// Puts the doors, the sign, the bin, the bed and the things to tidy away on their anchors in the town.
void BuildProps(Node& parent, Node& town);
/// Dirt to sweep away, of the kinds 1 to 3.
Template DirtTemplate(int kind);

}
