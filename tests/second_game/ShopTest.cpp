/*
 * Plays the shop scene through its prices, buying, placing, stocking and open map. Most tests
 * first save what the shop should hold, because the scene reads it while loading, and only then
 * call Enter. They go on through the HUD's click handlers, through the inventory or through real
 * key and touch input, and read the outcome back from Preferences, the inventory and the on-screen
 * texts. TownTest supplies the shared steps, such as standing somewhere, pressing a key and
 * filling the shelf.
 */
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Key.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/text/Label.h"
#include "second_game/TownTest.h"
#include "second_game/game/AdvancedGameManager.h"
#include "second_game/game/Mode.h"
#include "second_game/game/SavedKeys.h"
#include "second_game/game/SceneNames.h"
#include "second_game/people/MechanicSelectionManager.h"
#include "second_game/player/HeroPlayerScript.h"
#include "second_game/scenes/Launch.h"
#include "second_game/shop/EquipmentScript.h"
#include "second_game/shop/FloorScript.h"
#include "second_game/shop/InventoryManager.h"
#include "second_game/shop/ObjectPlacing.h"
#include "second_game/shop/OrderBox.h"
#include "second_game/shop/PhysicalEquipmentDetails.h"
#include "second_game/shop/PlacablePoint.h"
#include "second_game/shop/SellableObject.h"
#include "second_game/ui/GameCanvas.h"
#include "second_game/world/ShopScript.h"

namespace Quendal
{

class ShopTest : public TownTest
{
protected:
    // The name has to be one that the inventory lists, since the search result is dereferenced
    // without a check for the end. The first star gives the Ref, the second the script.
    static EquipmentScript& Entry(std::string_view name)
    {
        return **std::ranges::find_if(Inventory().Inventories,
                                      [name](const auto& entry) { return entry->EquipmentDetail.Name == name; });
    }
};

TEST_F(ShopTest, APriceSavedTwiceInOneFrameIsSavedOnce)
{
    Enter();
    Hud().Show_Panel_Product_Price("Milk");
    // No frame runs between the two saves, so the second has to replace the value under the same
    // key rather than list the product again.
    Hud().Click_Product_Price_Save();
    Hud().Click_Product_Price_Increase();
    Hud().Click_Product_Price_Save();
    EXPECT_EQ(Preferences::KeysStartingWith(Keys::SellingPrice), std::vector{Keys::SellingPrice + "Milk"});
    EXPECT_EQ(Preferences::GetInt(Keys::SellingPrice + "Milk"), 6);
}

TEST_F(ShopTest, StorageShowsOnlyWhatIsOwnedAndTheSupplierEverything)
{
    // The number of copies owned is kept under the product's bare name, the same key that the
    // placing tests watch going down.
    Preferences::SetInt("Potted Plant", 1);
    Enter();
    const auto shown = [] {
        std::vector<std::string> names;
        for (const Ref<EquipmentScript>& entry : Inventory().Inventories)
            if (entry->node->IsActive())
                names.push_back(entry->EquipmentDetail.Name);
        return names;
    };

    MechanicSelectionManager::Instance().Click_Select_Mechanic(2);
    EXPECT_EQ(shown(), std::vector<std::string>{"Potted Plant"});
    EXPECT_EQ(Entry("Potted Plant").Text_Money->Text(), "You have 1");

    // Beginning a placement and giving it up first makes sure that the supplier's list is still
    // complete afterwards.
    Inventory().Use(Entry("Potted Plant"));
    Inventory().CancelLocating();
    Hud().Show_Panel_SellerShop();
    EXPECT_EQ(shown().size(), Inventory().Equipments.size());
}

TEST_F(ShopTest, MoneyEarnsOnePointAtATimeAboveItsLastMark)
{
    Enter();
    // From 1000 the money goes to 1005, 1010, 1510, 1609 and 1610. The gain of 500 earns one
    // point, not several, and 1510 becomes the new mark: 99 above it earns nothing, 100 above it
    // earns the next point.
    for (const auto& [gain, experience] : {std::pair{5, 2}, {5, 2}, {500, 3}, {99, 3}, {1, 4}})
    {
        Game().Get(CollactableType::Money, gain);
        EXPECT_EQ(Game().playerValues.Experience, experience) << gain;
    }
    // Spending does not stop at zero: 1610 less 2000 leaves -390.
    Game().Spend(2000);
    EXPECT_EQ(Money(), -390);
    EXPECT_EQ(Hud().Text_SpendGetNotification->Text(), "-2000");
}

TEST_F(ShopTest, PostersRaiseTheRateRoundingHalvesToEven)
{
    for (int i = 0; i < 5; ++i)
        SavePlaced("Sale Poster", {float(i), 2, -16});
    Enter();
    // The rate is read only after the scene has run for a while with the five posters standing in
    // it.
    RunFor(5.1);
    EXPECT_EQ(Game().NPCShoppingPercentageRate, 27);
}

TEST_F(ShopTest, AtMostFiveDustsLieAtOnceAndACleanedOneMakesRoom)
{
    Enter();
    const Node& spot = Scenes::Active().Root().Child("Spot").SetPosition({1, 0, -10});
    const auto live = [] {
        // An entry counts as live while its Ref still holds a node, so this can differ from the
        // length of the list.
        return std::ranges::count_if(Game().dusts, [](const Ref<Node>& dust) { return bool(dust); });
    };
    for (int call = 1; call <= 6; ++call)
    {
        Game().CreateDust(spot);
        // The first five calls raise the count by one each; the sixth leaves it at five.
        EXPECT_EQ(live(), std::min(call, 5)) << call;
        EXPECT_NEAR_VEC(Game().dusts.back()->Position(), Vec3(1, 0.05f, -10), 1e-4f);
    }

    const Ref<Node> cleaned = Game().dusts.front();
    cleaned->Destroy();
    // The frame lets the destruction take effect before the next dust is asked for.
    Step();
    Game().CreateDust(spot);
    EXPECT_EQ(live(), 5);
    // Five live dusts in a list of five show that the cleaned one's entry was dropped, not left
    // behind as an empty one.
    EXPECT_EQ(Game().dusts.size(), 5u);
    EXPECT_EQ(std::ranges::count(Game().dusts, cleaned), 0);
}

TEST_F(ShopTest, BuyingNeedsTheMoneyAndThenTheExperience)
{
    SaveInt(Keys::Money, 80);
    Enter();
    // With 80 to spend, the tall shelf fails on money, the armchair is affordable but fails on
    // experience, and the wooden shelf takes all 80. A refused purchase must cost nothing, or the
    // last one could not be paid.
    for (const auto& [name, warning] : {std::pair{"Tall Shelf", "Insufficent Money!"},
                                        {"Armchair", "Insufficent Experience!"},
                                        {"Wooden Shelf", "Added to Inventory!"}})
    {
        Entry(name).Interact();
        EXPECT_EQ(Warning(), warning);
    }
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Preferences::GetInt("Wooden Shelf"), 1);
}

TEST_F(ShopTest, AHologramIsPlacedOnlyOnFreeFloorInsideTheShop)
{
    SaveFurnishedShop();
    SaveInt("Armchair", 1);
    Enter();
    Inventory().Use(Entry("Armchair"));
    const Vec3 inside{0, 0, -10}, outside{0, 0, -5};
    // Each pair is where the player stands and where they look: outside the shop, at the register
    // that SaveFurnishedShop puts on that very spot, and at a point 3.3 above the floor.
    const std::pair<Vec3, Vec3> refused[] = {{outside, {3, 0, -4}}, {inside, {3, 0, -11.4f}}, {inside, {0, 3.3f, -13}}};
    for (const auto& [place, spot] : refused)
    {
        Stand(place, spot);
        Press(Key::MouseLeft);
        // A refused click keeps the hologram in hand, so the next case goes on with it without
        // calling Use again.
        EXPECT_TRUE(Inventory().CreatedObject);
    }

    // Green, then hidden by aiming at nothing.
    Stand(inside, {0.5f, 0, -12});
    ASSERT_TRUE(Inventory().currentPlacingScript->CanLocate);
    Inventory().CreatedObject->SetActive(false);
    // CanLocate was true a moment ago and no frame has run since, so it is the hidden hologram
    // alone that has to stop this placement.
    Inventory().Click_Button_Locate();
    EXPECT_EQ(Preferences::GetInt("Armchair"), 1);

    // A few frames of aiming bring the hologram back, and the same spot is now accepted.
    Step(3);
    Press(Key::MouseLeft);
    EXPECT_EQ(Preferences::GetInt("Armchair"), 0);
    // A placed copy is saved under its name, an index and the coordinate; the first armchair has
    // index 0.
    EXPECT_TRUE(Preferences::HasKey("Armchair0_PosX"));
}

TEST_F(ShopTest, AHologramStaysOnTheNearSideOfAWall)
{
    SaveInt("Armchair", 1);
    Enter();
    Inventory().Use(Entry("Armchair"));
    // From outside, looking down at the front wall: the shop's floor lies behind it within reach of the aim.
    Stand({4, 0, -5.5f}, {4, -0.5f, -9});
    // The shop lies towards smaller z. The player stands at -5.5, so anything above -7.2 is still
    // on their side.
    EXPECT_GT(Inventory().CreatedObject->Position().z, -7.2f);
    Press(Key::MouseLeft);
    EXPECT_TRUE(Inventory().CreatedObject);
    EXPECT_EQ(Preferences::GetInt("Armchair"), 1);
}

TEST_F(ShopTest, PlacingStopsAtAClickOnTheOpenMapAndEndsWhenABoxIsPickedUp)
{
    SaveFurnishedShop();
    SaveInt("Armchair", 1);
    Enter();
    Inventory().Use(Entry("Armchair"));
    Stand({0, 0, -10}, {0.5f, 0, -12});
    // The spot is known to be good before the map opens, so only the map can be what stops the
    // click.
    ASSERT_TRUE(Inventory().currentPlacingScript->CanLocate);
    Press(Key::M);
    Press(Key::MouseLeft);
    EXPECT_EQ(Preferences::GetInt("Armchair"), 1) << "placed behind the map";
    Press(Key::M);

    // One unit along Forward from the box and facing it, the player has it in reach of the use
    // key.
    Stand(Box().node->Position() + Axis::Forward, Box().node->Position());
    Press(Key::E);
    EXPECT_TRUE(Box().isHolding);
    EXPECT_FALSE(Inventory().CreatedObject) << "a hologram left where it was last aimed";
    EXPECT_FALSE(Inventory().Panel_LocatingInfo->IsActive());
    EXPECT_EQ(Preferences::GetInt("Armchair"), 1);
}

TEST_F(ShopTest, ABoxStillInHandAfterPlacingIsThrownAndTakenUpAgainToStock)
{
    SaveFurnishedShop();
    SaveInt("Armchair", 1);
    Enter();
    Stand(Box().node->Position() + Axis::Forward, Box().node->Position());
    Press(Key::E);
    ASSERT_TRUE(Box().isHolding);

    Press(Key::Tab);
    MechanicSelectionManager::Instance().Click_Select_Mechanic(2);
    // In storage, interacting with an entry begins placing it, whereas
    // BuyingNeedsTheMoneyAndThenTheExperience uses the same call to buy.
    Entry("Armchair").Interact();
    Stand({0, 0, -10}, {0.5f, 0, -12});
    Press(Key::MouseLeft);
    ASSERT_EQ(Preferences::GetInt("Armchair"), 0);
    // Placing ends in the free mode although the box never left the hand, which is the state that
    // the rest of the test is about.
    EXPECT_EQ(Game().CurrentMode, Mode::Free);
    EXPECT_TRUE(Box().isHolding);

    // Holding the button at a shelf does nothing now; throwing it elsewhere and taking it up again stocks.
    const Node& level = Shelf().node->Require("Level3");
    // The points are in the level's own space, so they fit however the shelf is turned: one unit
    // in front of it, looking slightly above and behind its origin.
    const auto faceTheShelf = [&] { Stand(level.ToWorld({0, 0, 1}), level.ToWorld({0, 0.1f, -0.2f})); };
    faceTheShelf();
    Press(Key::MouseLeft, 30);
    EXPECT_EQ(Box().arrayableArea->TakenCount(), 12);
    // The player turns away from the shelf first, because a box is not thrown while a shelf is in
    // reach.
    Stand({0, 0, -10}, {5, 1.6f, -10});
    RunFor(0.6);
    Press(Key::E);
    ASSERT_FALSE(Box().isHolding);
    // The box has to lie still before its position is used to stand beside it and aim at it.
    EXPECT_TRUE(RunUntil([] { return Box().rigidbody->IsSleeping(); }, 5));
    Stand(Box().node->Position() + Axis::Forward, Box().node->Position());
    Press(Key::E);
    ASSERT_TRUE(Box().isHolding);
    faceTheShelf();
    Press(Key::MouseLeft, 30);
    EXPECT_LT(Box().arrayableArea->TakenCount(), 12);
}

TEST_F(ShopTest, ThrowingTheBoxWhilePlacingLeavesNoHologramBehind)
{
    SaveFurnishedShop();
    SaveInt("Armchair", 1);
    Enter();
    Stand(Box().node->Position() + Axis::Forward, Box().node->Position());
    Press(Key::E);
    Press(Key::Tab);
    MechanicSelectionManager::Instance().Click_Select_Mechanic(2);
    Entry("Armchair").Interact();
    Stand({0, 0, -10}, {5, 1.6f, -10});
    RunFor(0.6);
    // The throw goes through in the middle of placing, so it has to end the placing too: the
    // hologram and its info panel go, and the armchair stays owned.
    Press(Key::E);
    EXPECT_FALSE(Box().isHolding);
    EXPECT_EQ(Game().CurrentMode, Mode::Free);
    EXPECT_FALSE(Inventory().CreatedObject);
    EXPECT_FALSE(Inventory().Panel_LocatingInfo->IsActive());
    EXPECT_EQ(Preferences::GetInt("Armchair"), 1);
}

TEST_F(ShopTest, ByTouchPlacingIsLeftOnlyByItsCancelButton)
{
    SaveInt("Armchair", 1);
    Enter(ControllerType::Mobile);
    Inventory().Use(Entry("Armchair"));
    Hud().Click_Tab();
    RunFor(0.3);
    EXPECT_EQ(Game().CurrentMode, Mode::InInventoryLocating) << "the tool tab is refused while placing";

    // The tap goes through the touch input at the button's real place on the screen, so it also
    // fails if something else covers the button.
    const Vec2 cancel = Widget::Of(Inventory().Panel_LocatingInfo->Require("Cancel")).ScreenRect().Center();
    Input::Push(TouchEvent{TouchPhase::Down, 0, cancel});
    Step();
    Input::Push(TouchEvent{TouchPhase::Up, 0, cancel});
    Step();
    EXPECT_EQ(Game().CurrentMode, Mode::Free);
    EXPECT_FALSE(Inventory().CreatedObject);
    EXPECT_EQ(Preferences::GetInt("Armchair"), 1);
}

TEST_F(ShopTest, ClicksOnTheOpenMapMoveNoGoods)
{
    SaveFurnishedShop();
    Enter();
    // A count of 0 only takes up the box and faces the shelf, leaving all 12 products inside.
    StockShelf(0);
    Press(Key::M);
    ASSERT_TRUE(Hero().IsFrozen());
    Press(Key::MouseLeft, 30);
    Press(Key::MouseRight, 30);
    EXPECT_EQ(Box().arrayableArea->TakenCount(), 12);
    Press(Key::M);
    // The same press from the same place works once the map is closed, which proves that the map
    // was what held the goods back.
    Press(Key::MouseLeft, 30);
    EXPECT_LT(Box().arrayableArea->TakenCount(), 12);
}

TEST_F(ShopTest, APriceOfNothingLeavesTheTagsAndTheTillAgreed)
{
    SaveFurnishedShop();
    Enter();
    // One carton has to stand on the shelf, since the tag is reached through the point that the
    // product was put on.
    StockShelf(1);
    Hud().Show_Panel_Product_Price("Milk");
    Hud().InputField_Product_Price->SetText("0");
    Hud().Click_Product_Price_Save();
    SellableObject& product = *Inventory().Placed<SellableObject>().at(0);
    EXPECT_EQ(product.putPoint->Floor->Text_Price.at(0)->Text(), Game().Priced(product.GetSellingPrice()));
    EXPECT_EQ(product.GetSellingPrice(), 6);
}

TEST_F(ShopTest, ALevelHoldsOneKindAndKeepsItsShelfInPlace)
{
    SaveFurnishedShop();
    SavePlaced("Cola Box", {11, 0, -9});
    Enter();
    StockShelf(2);
    // StockShelf leaves the player facing the shelf, so this interaction must not throw the box.
    Box().Interact();
    EXPECT_TRUE(Box().isHolding) << "no throw while a shelf is in reach";
    Stand({0, 0, -10}, {5, 1.6f, -10});
    Box().Interact();
    // Box() returns the first placed order box. With the milk box out of the list, that is the
    // cola box from here on.
    std::erase(Inventory().CurrentEquipmentList, Box().node);

    StockShelf(2);
    // The level holds milk, so the cola box can neither put its goods there nor take the milk in:
    // it still has 12.
    Inventory().Click_Button_GetBackToOrderBox();
    EXPECT_EQ(Box().arrayableArea->TakenCount(), 12);
    Hero().GrabTheItemBackToInventory(Shelf().node->Require<PhysicalEquipmentDetails>());
    EXPECT_EQ(Warning(), "There are still products on the Equipment. You can't grab it yet.");
}

TEST_F(ShopTest, ThePricePanelSavesNoNonsense)
{
    Enter();

    struct Case
    {
        const char* typed;
        int saved;
        const char* status;
    };

    // Nothing, letters and 0 all end at 6, and -3 loses its sign and is saved as 3. The prices 8
    // and 9 lie on either side of the line between average and expensive.
    for (const auto& [typed, saved, status] : {Case{"", 6, "Average! Good"},
                                               {"abc", 6, "Average! Good"},
                                               {"0", 6, "Average! Good"},
                                               {"-3", 3, "Cheap!"},
                                               {"8", 8, "Average! Good"},
                                               {"9", 9, "Expensive!"},
                                               {"9999", 9999, "Expensive!"}})
    {
        Hud().Show_Panel_Product_Price("Milk");
        const std::string shown = Hud().Text_Product_Status->Text();
        Hud().InputField_Product_Price->SetText(typed);
        EXPECT_EQ(Hud().Text_Product_Status->Text(), shown) << "typing alone leaves the verdict: " << typed;
        // A step down and a step up return to the same number, as 8 goes to 7 and back, but make
        // the panel judge it, which setting the text does not.
        Hud().Click_Product_Price_Decrease();
        Hud().Click_Product_Price_Increase();
        EXPECT_EQ(Hud().Text_Product_Status->Text(), status) << typed;
        Hud().Click_Product_Price_Save();
        EXPECT_EQ(Preferences::GetInt("ProducSellingPriceMilk"), saved) << typed;
    }

    // The field holds four digits, so that raising the most it holds keeps it, rather than cutting it to 1000.
    Hud().Show_Panel_Product_Price("Milk");
    Hud().Click_Product_Price_Increase();
    EXPECT_EQ(Hud().InputField_Product_Price->Text(), "9999");
}

TEST_F(ShopTest, AShopRentedUnderNoNameIsCalledShopAndNotForRent)
{
    // Enter is not used here, because it saves the first shop as already rented.
    Launch(ControllerType::PC);
    Scenes::Load(SceneNames::Gameplay);
    Step(2);
    ShopScript& shop = *Scenes::FindFirst<ShopScript>();
    ASSERT_FALSE(shop.isRented);
    EXPECT_EQ(shop.Text_ShopSign->Text(), "FOR RENT: $300");

    shop.TryToRentTheShop();
    ASSERT_TRUE(Hud().Panel_ShopName->IsActive());
    // The name field is left untouched, so the sign and the saved name both have to fall back to
    // the same word.
    Hud().Submit_ShopName();
    EXPECT_EQ(shop.Text_ShopSign->Text(), "SHOP");
    EXPECT_EQ(Preferences::GetString(Keys::ShopName + "1"), "SHOP");
    EXPECT_EQ(Money(), 1000 - 300);
}

}
