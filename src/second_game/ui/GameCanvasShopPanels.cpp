/*
 * Runs the supplier's list, the storage view, the price editor and the naming of a shop. The price
 * editor hangs on currentProductName, which is set on opening and cleared on closing; its buttons
 * do nothing while it is empty. A price is read through EnteredPrice, which replaces unusable
 * input, and written through EnterPrice, which keeps it in range and refreshes the verdict.
 */
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "second_game/game/AdvancedGameManager.h"
#include "second_game/game/Mode.h"
#include "second_game/game/SavedKeys.h"
#include "second_game/player/FPSHandRotator.h"
#include "second_game/player/items/ItemType.h"
#include "second_game/shop/FloorScript.h"
#include "second_game/shop/InventoryManager.h"
#include "second_game/shop/PanelInventoryTabsSelector.h"
#include "second_game/shop/SellableObject.h"
#include "second_game/ui/GameCanvas.h"
#include "second_game/world/ShopScript.h"

namespace Quendal
{

void GameCanvas::Show_Panel_SellerShop()
{
    Open(*Panel_Inventory);
    Game().CurrentMode = Mode::InSellerList;
    // Only the flag is set; unlike Click_Pause, this does not touch the time scale.
    isPaused = true;
    Inventory().LoadAllObjects();
}

void GameCanvas::Hide_Panel_SellerShop(bool showHammer)
{
    // With showHammer the hand is left as it is.
    if (!showHammer)
        Tools().Switch_Hand(Hand_Type::Free);
    Close(*Panel_Inventory);
    Game().CurrentMode = Mode::Free;
    isPaused = false;
}

void GameCanvas::ShowStorage(int tab)
{
    // Not through Open, so this neither freezes the player nor frees the cursor.
    Panel_Inventory->SetActive(true);
    Inventory().LoadMyInventory();
    // The selector picks tab 0 when it is created, so the wanted tab is chosen after the panel is
    // active.
    PanelInventoryTabsSelector::Instance().Select(tab);
}

void GameCanvas::Show_Panel_Product_Price(std::string productName)
{
    ProductDefinition* product = Inventory().FindProduct(productName);
    // An unknown product leaves the panel and the current name untouched.
    if (!product)
        return;
    // Must be set before EnterPrice, whose verdict looks the product up by this name.
    currentProductName = std::move(productName);
    Open(*Panel_Product_Price);
    Text_Product_Cost->SetText(Game().Priced(product->BuyingPrice));
    EnterPrice(product->GetSellingPrice());
}

int GameCanvas::EnteredPrice() const
{
    // A price of 0 would sell for nothing while the tags, which read 0 as "not set", show the old price.
    const int typed = Strings::Parse<int>(InputField_Product_Price->Text()).value_or(0);
    // An empty field, letters, 0 or -5 all give the price in force.
    return typed >= 1 ? typed : Inventory().FindProduct(currentProductName)->GetSellingPrice();
}

void GameCanvas::EnterPrice(int price)
{
    // The field holds four digits: a fifth would be cut off, so that raising 9999 would give 1000.
    InputField_Product_Price->SetText(std::to_string(std::clamp(price, 1, ProductDefinition::HighestPrice)));
    ShowPriceStatus();
}

void GameCanvas::ShowPriceStatus()
{
    if (currentProductName.empty())
        return;
    const int price = EnteredPrice(), cost = Inventory().FindProduct(currentProductName)->BuyingPrice;
    // At a cost of 10 and a factor of 2, 10 is cheap, 11 to 19 are fair and 20 is expensive. The
    // upper bound is the one in SellableObject::IsAffordable.
    const bool isCheap = price <= cost, isFair = price < cost * Game().ProductsProfitLimitForBeingExpensiveTimes;
    Text_Product_Status->SetText(isCheap ? "Cheap!" : isFair ? "Average! Good" : "Expensive!");
}

void GameCanvas::Click_Product_Price_Increase()
{
    // Counts from what is typed, not from the saved price; at 9999 the clamp keeps it there.
    if (!currentProductName.empty())
        EnterPrice(EnteredPrice() + 1);
}

void GameCanvas::Click_Product_Price_Decrease()
{
    // At 1 the step gives 0, which the clamp turns back into 1.
    if (!currentProductName.empty())
        EnterPrice(EnteredPrice() - 1);
}

void GameCanvas::Click_Product_Price_Save()
{
    if (currentProductName.empty())
        return;
    const int price = EnteredPrice();
    // Stored first, as this key is where GetSellingPrice looks the price up.
    SaveInt(Keys::SellingPrice + currentProductName, price);
    for (const Ref<FloorScript>& level : Scenes::FindAll<FloorScript>())
        if (level->ProductNameOntheFloor == currentProductName)
            level->UpdatePriceDetails();
    // Each placed product carries its own copy of the definition, so the new price has to be
    // written to every one of that name.
    for (const Ref<SellableObject>& product : Inventory().Placed<SellableObject>())
        if (product->Name == currentProductName)
            product->SellingPrice = price;
    ClosePricePanel();
}

void GameCanvas::ClosePricePanel()
{
    Close(*Panel_Product_Price);
    currentProductName.clear();
}

void GameCanvas::Show_Panel_ShopName()
{
    Open(*Panel_ShopName);
}

void GameCanvas::InputChange_TextShopName()
{
    // The sign follows the typing; with no shop selected, the text goes nowhere.
    if (const Ref<ShopScript> shop = Game().currentSelectedShop)
        shop->Text_ShopSign->SetText(inputfield_ShopName->Text());
}

void GameCanvas::Submit_ShopName()
{
    // Needs a selected shop, whereas the typing handler copes without one.
    Game().currentSelectedShop->BuyAndSaveDetails();
    Close(*Panel_ShopName);
    inputfield_ShopName->SetText("");
}

void GameCanvas::SelectColor(Color color)
{
    Game().currentSelectedShop->SetSignColor(color);
}

#include "second_game/world/ShopScript.h"

}
