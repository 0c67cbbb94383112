/*
 * Checks what the game stores and what it restores from it: products, boxes, plants, prices and
 * the shop sign. The tests change the town or write entries directly, then load it with Enter or
 * Reload and compare the objects found or the stored keys. An object's entries carry its name and
 * an index, and a counter for the name supplies the next index. Products need game time after
 * loading to find their slots, so RunFor comes before their places are checked.
 */
#include "engine/scene/Scenes.h"
#include "engine/storage/Database.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/kit/Palette.h"
#include "second_game/TownTest.h"
#include "second_game/game/SavedKeys.h"
#include "second_game/player/items/ItemScript.h"
#include "second_game/shop/FloorScript.h"
#include "second_game/shop/InventoryManager.h"
#include "second_game/shop/OrderBox.h"
#include "second_game/shop/PhysicalEquipmentDetails.h"
#include "second_game/shop/SavedEntry.h"
#include "second_game/ui/GameCanvas.h"
#include "second_game/ui/MainMenuCanvas.h"
#include "second_game/world/ShopScript.h"

namespace Quendal
{

using SavingTest = TownTest;

TEST_F(SavingTest, ProductsComeBackOnATurnedShelfAndInTheirBox)
{
    SaveFurnishedShop(37.3f);
    Enter();
    StockShelf(3);
    Inventory().Click_Button_GetBackToOrderBox();

    // However early a run ends, the next finds the same once its products have found their places.
    for (const double seconds : {0.0, 0.7, 1.5, 3.0})
    {
        // The run that follows is cut off after the given seconds, in part before the products
        // have settled, and must not store a half-finished state.
        Reload();
        RunFor(seconds);
        Reload();
        RunFor(1.1);
        // Three products were put on the shelf and one went back: 2 there and 10 in the box, 12 in
        // all.
        EXPECT_EQ(Shelf().TakenCount(), 2) << seconds;
        EXPECT_EQ(Box().arrayableArea->TakenCount(), 10) << seconds;
    }
    EXPECT_EQ(Shelf().node->Require("Level3").Require<FloorScript>().Text_Price[0]->Text(), "$6");
}

TEST_F(SavingTest, StockingWritesTheAgreedKeys)
{
    SaveFurnishedShop();
    Enter();
    StockShelf(1);
    const std::vector<std::string> keys{"Milk0_PosX", "Milk0_PosY", "Milk0_PosZ",
                                        "Milk0_RotX", "Milk0_RotY", "Milk0_RotZ"};
    EXPECT_EQ(Preferences::KeysStartingWith("Milk0"), keys);
    // The counter holds the last index given, so one product leaves 0. The default of -1 tells a
    // stored 0 from a missing key.
    EXPECT_EQ(Preferences::GetInt("Milk_Count", -1), 0);
    // The slot in the box is marked empty with -1 and its key is kept.
    EXPECT_EQ(Preferences::GetInt("Milk Box0_Item0"), -1);
    EXPECT_EQ(Preferences::KeysStartingWith("Wooden Shelf0_Item").size(), 1u);
}

TEST_F(SavingTest, AProductInABasketIsBackOnItsSlot)
{
    SaveFurnishedShop();
    Enter();
    BeginSale(2);
    // The sale is cut off here. Products in a basket keep their stored place until they are sold,
    // so both return.
    Reload();
    RunFor(3);
    EXPECT_EQ(Shelf().TakenCount(), 2);
}

TEST_F(SavingTest, AProductWithoutAShelfFallsAndIsForgotten)
{
    SavePlaced("Milk", {0, 1, -12});
    Enter();
    RunFor(2.2);
    EXPECT_FALSE(Preferences::HasKey("Milk0_PosX"));
}

TEST_F(SavingTest, EveryWriteReachesTheDiskAtOnce)
{
    const auto onDisk = [&] {
        // Waits for pending writes, then opens the file afresh, so the count comes from the disk
        // and not from memory.
        FileWriter::Drain();
        return Database(dataFolder / "preferences.db", "").Query("SELECT key FROM preferences").size();
    };
    SaveInt("first", 1);
    EXPECT_EQ(onDisk(), 1u);
    SaveInt("second", 2);
    EXPECT_EQ(onDisk(), 2u);
}

TEST_F(SavingTest, AStoreWithNoEntriesLoadsNothingAndCreatesNoCounter)
{
    Enter();
    RunFor(1.5);
    EXPECT_TRUE(Inventory().CurrentEquipmentList.empty());
    // The empty prefix matches each stored key. Merely looking for entries must not write a
    // counter.
    for (const std::string& key : Preferences::KeysStartingWith(""))
        EXPECT_FALSE(key.ends_with("_Count")) << key;
}

TEST_F(SavingTest, AnIndexTakenBackIsNeverGivenAgain)
{
    for (const float x : {0.0f, 1.0f, 2.0f})
        SavePlaced("Potted Plant", {x, 0, -12});
    SavedEntry{"Potted Plant", 1}.Delete();
    Enter();
    std::vector<int> loaded;
    for (const Ref<PhysicalEquipmentDetails>& plant : Inventory().Placed<PhysicalEquipmentDetails>())
        if (plant->Name == "Potted Plant")
            loaded.push_back(plant->equipmentIndex);
    EXPECT_EQ(loaded, (std::vector{0, 2}));
    // The free index 1 is not reused: after 0, 1 and 2 the next is 3, even with only two plants
    // left.
    EXPECT_EQ(SavedEntry::Add("Potted Plant").index, 3);
}

TEST_F(SavingTest, ABinnedBoxStaysGone)
{
    SaveFurnishedShop();
    Enter();
    // Takes all twelve products out, so the box is empty when it is thrown away.
    StockShelf(12);
    Stand({0, 0, 0}, {5, 1.6f, 0});
    Box().Interact();
    RunFor(1.8);
    Box().DestroyTheOrderBox();
    RunFor(1);
    Reload();
    EXPECT_TRUE(Inventory().Placed<OrderBox>().empty());
}

TEST_F(SavingTest, ANewGameErasesItsOwnKeysAndNoOthers)
{
    // Listed in byte order, capitals before small letters, because the result is compared with the
    // sorted keys. "Milkman" and "Milk_Other" show that erasing whatever starts with "Milk" would
    // take too much.
    const std::vector<std::string> others{"LastSaveDate", "Milk_Other", "Milkman",
                                          "ShopNameless", "auth",       "keyLanguage"};
    for (const std::string& key : others)
        Preferences::SetInt(key, 1);
    SaveFurnishedShop();
    Enter();
    StockShelf(2);
    for (const char* key : {"Money", "Day", "Music", "Armchair", "ProducSellingPriceMilk", "ShopSignColor1"})
        Preferences::SetInt(key, 1);
    Thing("Props").Require("MoneyBag").Require<ItemScript>().Interact();

    Hud().Click_BacktoMenu();
    // The menu has to be loaded before it can be looked up.
    Step(2);
    MainMenuCanvas& menu = *Scenes::FindFirst<MainMenuCanvas>();
    EXPECT_TRUE(menu.ButtonContinue->IsActive());
    menu.Click_PlayGame();
    EXPECT_EQ(Preferences::KeysStartingWith(""), others);
}

TEST_F(SavingTest, TheSignKeepsItsColourUnlessThatIsUnreadable)
{
    Enter();
    ShopScript& shop = *Scenes::FindFirst<ShopScript>();
    shop.SetSignColor({0.5f, 0.12345f, 1, 1});
    shop.BuyAndSaveDetails();
    // At most three decimals are written, without trailing zeros: 0.12345 becomes 0.123 and 1
    // stays 1.
    EXPECT_EQ(Preferences::GetString("ShopSignColor1"), "0.5,0.123,1,1");
    Reload();
    EXPECT_EQ(Scenes::FindFirst<ShopScript>()->SignColor, (Color{0.5f, 0.123f, 1, 1}));

    // Reading is more lenient than writing: a plus sign, an exponent and spaces around a number
    // are accepted.
    Preferences::SetString("ShopSignColor1", " +5e-1, 0.25 ,1,1");
    Reload();
    EXPECT_EQ(Scenes::FindFirst<ShopScript>()->SignColor, (Color{0.5f, 0.25f, 1, 1}));

    // Too few parts, too many or one that is no number reject the whole text: "1,x,0,1" does not
    // keep its leading 1 but gives the default blue.
    for (const char* text : {"1,0,0", "1,x,0,1", "1,0,0,1,1", ""})
    {
        Preferences::SetString("ShopSignColor1", text);
        Reload();
        EXPECT_EQ(Scenes::FindFirst<ShopScript>()->SignColor, (Color{0, 0, 1, 1})) << text;
    }
}

}
