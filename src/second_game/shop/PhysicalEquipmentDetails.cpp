/*
 * Turns an equipment definition into a node in the world, and clears the products from a copy that
 * has an area for them.
 */
#include "second_game/shop/PhysicalEquipmentDetails.h"

#include "second_game/shop/ArrayableArea.h"

namespace Quendal
{

PhysicalEquipmentDetails& PhysicalEquipmentDetails::Create(const EquipmentDefinition& definition,
                                                           const Placement& placement, int index)
{
    // The details are added before the recipe runs, so the parts that it builds can already find
    // them.
    const auto build = [&](Node& copy) {
        copy.Add<PhysicalEquipmentDetails>(definition, index);
        definition.recipe.build(copy);
    };
    return Instantiate<PhysicalEquipmentDetails>({definition.Name, build}, placement);
}

void PhysicalEquipmentDetails::NotifyAllSellablesIfYouHaveAny()
{
    if (const Ref<ArrayableArea> area = node->Get<ArrayableArea>())
        area->DestroyAllProducts();
}

}
