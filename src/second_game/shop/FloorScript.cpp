/*
 * Keeps the price tags of one shelf level in step with the product on it. Stocking a product puts
 * the tags up and remembers its name, which later price changes and the price panel use to find
 * it. The tags come down when no slot in the level's tree is taken.
 */
#include "second_game/shop/FloorScript.h"

#include "second_game/game/AdvancedGameManager.h"
#include "second_game/shop/InventoryManager.h"
#include "second_game/shop/PlacablePoint.h"
#include "second_game/shop/SellableObject.h"
#include "second_game/ui/GameCanvas.h"

namespace Quendal
{

void FloorScript::SetPriceDetails(SellableObject& product)
{
    ShowTags(true);
    WriteTags(Game().Priced(product.GetSellingPrice()));
    ProductNameOntheFloor = product.Name;
}

void FloorScript::UpdatePriceDetails()
{
    // A name that matches no product leaves the tags as they are.
    if (ProductDefinition* product = Inventory().FindProduct(ProductNameOntheFloor))
        WriteTags(Game().Priced(product->GetSellingPrice()));
}

void FloorScript::CheckPriceOnTag()
{
    // One taken slot is enough to keep the tags: with one product left of four, nothing changes
    // here.
    if (std::ranges::any_of(node->GetAllInTree<PlacablePoint>(), &PlacablePoint::IsTaken))
        return;
    ShowTags(false);
    WriteTags("");
    ProductNameOntheFloor.clear();
}

void FloorScript::Show_Panel_Price()
{
    Hud().Show_Panel_Product_Price(ProductNameOntheFloor);
}

bool FloorScript::HoldsOtherThan(std::string_view productName) const
{
    // Looks at the products themselves, not at the remembered name. An empty level holds nothing
    // else, so it accepts a product of any name.
    return std::ranges::any_of(node->GetAllInTree<PlacablePoint>(), [&](const Ref<PlacablePoint>& slot) {
        return slot->objectToGrab && slot->Product().Name != productName;
    });
}

void FloorScript::ShowTags(bool shown)
{
    for (const Ref<Node>& tag : Panel_Price)
        tag->SetActive(shown);
}

void FloorScript::WriteTags(std::string_view text)
{
    for (const Ref<Label>& label : Text_Price)
        label->SetText(text);
}

}
