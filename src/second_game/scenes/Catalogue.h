#pragma once

#include "engine/Engine.h"
#include "second_game/shop/PhysicalEquipmentDetails.h"
#include "second_game/shop/SellableObject.h"

namespace Quendal
{

/// All that the supplier sells, from Configurations/Quendal/Catalogue.json.
struct Catalogue
{
    static Catalogue Load();
    /// The stems of their saved keys.
    std::vector<std::string> Names() const;

    std::vector<EquipmentDefinition> equipment;
    std::vector<ProductDefinition> products;
};

}
