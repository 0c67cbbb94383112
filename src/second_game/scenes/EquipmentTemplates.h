#pragma once

#include "engine/Engine.h"
#include "second_game/shop/SellableObject.h"

namespace Quendal
{

// Each takes a node that has its model and its PhysicalEquipmentDetails. All but the box start out as holograms.
void BuildShelf(Node& shelf);
void BuildRegister(Node& counter);
void BuildDecoration(Node& decoration);
void BuildPoster(Node& poster);
void BuildOrderBox(Node& box, const ProductDefinition& product);

}
