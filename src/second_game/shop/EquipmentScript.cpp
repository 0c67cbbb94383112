/*
 * Shows one kind of equipment in the list and keeps its count in Preferences under the equipment's
 * name. The inventory mode decides both what a press does and what the entry displays: price and
 * coin at the supplier, count in storage. A change of count is saved at once but reaches the
 * labels only with the next Refresh.
 */
#include "second_game/shop/EquipmentScript.h"

#include "engine/storage/Preferences.h"
#include "second_game/game/SavedKeys.h"
#include "second_game/shop/InventoryManager.h"

namespace Quendal
{

void EquipmentScript::Interact()
{
    if (Inventory().inventoryMode == InventoryMode::PlayerInventoryIsOpen)
        Inventory().Use(*this);
    else
        Inventory().Buy(*this);
}

void EquipmentScript::AssignDetails(const EquipmentDefinition& details)
{
    EquipmentDetail = details;
    Refresh();
}

void EquipmentScript::Activate()
{
    CurrentInStorage = Preferences::GetInt(EquipmentDetail.Name);
    if (CurrentInStorage > 0)
        node->SetActive(true);
}

void EquipmentScript::Refresh()
{
    // Comes first, since the visibility and the text below depend on the count it reads.
    Activate();
    const bool isStorage = Inventory().inventoryMode == InventoryMode::PlayerInventoryIsOpen;
    // Has the last word over Activate: with a count of 0 the entry still shows at the supplier,
    // but is hidden in storage.
    node->SetActive(!isStorage || CurrentInStorage > 0);
    Image->texture = EquipmentDetail.ImageSprite;
    Text_Name->SetText(EquipmentDetail.Name);
    Text_Money->SetText(isStorage ? "You have " + std::to_string(CurrentInStorage)
                                  : std::to_string(EquipmentDetail.Price));
    Image_Money->texture = isStorage ? ImageSpriteInventory : ImageSpriteCoin;

    Text_Exp->node->Parent()->SetActive(EquipmentDetail.Experience > 0);
    Text_Exp->SetText(std::to_string(EquipmentDetail.Experience));
    Image_Exp->texture = ImageSpriteExp;
}

void EquipmentScript::SetCount(int count)
{
    CurrentInStorage = count;
    // The name alone is the key, so two definitions with the same name would share one count.
    SaveInt(EquipmentDetail.Name, count);
}

}
