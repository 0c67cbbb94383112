#pragma once

#include "engine/Engine.h"
#include "engine/render/Texture.h"
#include "second_game/shop/SavedEntry.h"

namespace Quendal
{

enum class EquipmentType
{
    Decoration,
    Poster,
    Sellable
};

/// What it does for the shop.
enum class EquipmentRole
{
    Ornament,
    Shelf,
    Register,
    Goods
};

/// One thing that the supplier sells.
struct EquipmentDefinition
{
    /// Also the stem of its saved keys, and itself the key of its count in storage.
    std::string Name;
    EquipmentType equipmentType = EquipmentType::Decoration;
    EquipmentRole role = EquipmentRole::Ornament;
    int Price = 0;
    /// Needed to buy it, not spent.
    int Experience = 0;
    TexturePtr ImageSprite;
    /// Builds all of a copy but its PhysicalEquipmentDetails.
    Template recipe;
};

/// On every copy of an equipment.
class PhysicalEquipmentDetails final : public Behaviour, public EquipmentDefinition
{
public:
    explicit PhysicalEquipmentDetails(const EquipmentDefinition& definition, int index)
        : EquipmentDefinition(definition), equipmentIndex(index)
    {
    }

    /// `index` is that of its saved entry, if it has one yet.
    static PhysicalEquipmentDetails& Create(const EquipmentDefinition& definition, const Placement& placement,
                                            int index = -1);

    void NotifyAllSellablesIfYouHaveAny();
    SavedEntry Entry() const { return {Name, equipmentIndex}; }

    int equipmentIndex;
};

/// Raises the customers' shopping rate while it hangs.
class Poster final : public Behaviour
{
public:
    float CustomerAttractionPoint = 0.5f;
};

}
