/*
 * Exercises the checkout from a customer's choice of payment to the end of a sale, with the
 * register worked by the player, by a hired cashier or by both. A typical test stores a shop,
 * calls Enter, starts a sale or stocks the shelf, and lets game time pass with RunFor, Step or
 * RunUntil before it checks the result. Storing comes before Enter, because the town is built from
 * the stored entries. Money, TotalPrice and ProductIndex show how far a sale has gone, and Reload
 * shows what was kept of it. The parameterized tests at the end repeat their checks for given
 * screen sizes and shelf kinds.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/Widgets.h"
#include "second_game/TownTest.h"
#include "second_game/game/AdvancedGameManager.h"
#include "second_game/game/SavedKeys.h"
#include "second_game/people/CashRegister.h"
#include "second_game/people/CivilianController.h"
#include "second_game/people/MechanicSelectionManager.h"
#include "second_game/people/NPCManager.h"
#include "second_game/player/HeroPlayerScript.h"
#include "second_game/shop/InventoryManager.h"
#include "second_game/shop/PhysicalEquipmentDetails.h"
#include "second_game/shop/PlacablePoint.h"
#include "second_game/shop/SellableObject.h"
#include "second_game/ui/TargetPointer.h"

namespace Quendal
{

using RegisterTest = TownTest;

TEST(Payment, OffersTheAmountsOfTheTable)
{
    // Apart from the row for 0, each amount is above its total, so change is due. The vectors are
    // compared in order: for 20 the list must start with 50 and 100 and go on with 25, 30, 35 and
    // 40.
    const std::map<int, std::vector<int>> table{{0, {5, 10, 20, 50, 100, 0}},
                                                {1, {5, 10, 20, 50, 100}},
                                                {10, {20, 50, 100, 15}},
                                                {20, {50, 100, 25, 30, 35, 40}},
                                                {50, {100, 55, 65, 75, 80, 85, 90, 95}},
                                                {100, {110, 125, 130, 145, 155, 165, 175, 185, 195}},
                                                {1000, {1100, 1200, 1305, 1405, 1505, 1605, 1705, 1805, 1905}}};
    for (const auto& [total, amounts] : table)
        EXPECT_EQ(CivilianController::PaymentsFor(total), amounts) << total;
}

TEST_F(RegisterTest, TakesOnlyTheRightChangeAndSellsForGood)
{
    SaveFurnishedShop();
    Enter();
    BeginSale(2);
    CashRegister& till = Till();
    // The first product is scanned twice but must count once: two products at 6 make 12, not 18.
    for (const int i : {0, 0, 1})
        till.Scan(*till.productsofCustomer[i]);
    EXPECT_EQ(till.TotalPrice, 12);

    // '<' deletes, 'n' adds a note of 5 and '=' confirms.
    const auto enter = [&](std::string keys) {
        for (const char key : keys)
        {
            // The keypad ignores a press that follows another too closely, so game time has to
            // pass before each key.
            RunFor(0.3);
            if (key == '<')
                till.Click_Button_Remove();
            else if (key == 'n')
                till.AddBanknote(5);
            else if (key == '=')
                till.Click_Button_Process();
            else
                till.Click_Button_Keyboard(key - '0');
        }
        return till.Text_Change->Text();
    };
    EXPECT_EQ(enter("0="), "$0");
    // Typing stops at five digits, so the last nines are dropped.
    EXPECT_EQ(enter("9999999"), "$99999");
    // A note is added to the number as a sum and may pass the five digits: 99999 + 5 = 100004.
    EXPECT_EQ(enter("n"), "$100004");
    EXPECT_EQ(enter("="), "$100004");
    EXPECT_TRUE(till.Sprite_Wrong->IsActive());
    // Eight deletions on six digits also cover deleting from an empty display. Confirming the
    // empty display must leave it empty.
    EXPECT_EQ(enter("<<<<<<<<="), "");
    EXPECT_EQ(enter("n"), "$5");
    // This press skips the pause inside enter, so it falls too close to the note before it.
    till.Click_Button_Keyboard(1);
    EXPECT_EQ(till.Text_Change->Text(), "$5") << "a second press at once is ignored";
    EXPECT_EQ(Money(), 1000);

    // The deletion clears the 5 left on the display. The right change is the amount paid less 12:
    // a customer who paid 20 would get 8.
    enter("<" + std::to_string(till.CustomerPaid - 12) + "=");
    EXPECT_EQ(Money(), 1012);
    EXPECT_TRUE(RunUntil([&] { return !till.isBusy; }, 1.1));
    // A sold product must lose its stored entry too, or it would be back on the shelf after
    // loading.
    Reload();
    EXPECT_EQ(Shelf().TakenCount(), 0);
}

TEST_F(RegisterTest, ACashierDismissedInMidSaleLeavesTheRestToThePlayer)
{
    SaveFurnishedShop();
    Enter();
    auto& tools = MechanicSelectionManager::Instance();
    tools.Click_Button_Hire_Cashier();
    // Gives the cashier time to walk to the register before the sale begins.
    RunFor(20);
    BeginSale(3);
    // Index 2 means that two of the three products are scanned and the last, at index 2, is still
    // open.
    ASSERT_TRUE(RunUntil([] { return Till().ProductIndex == 2; }, 20));
    tools.Click_Button_Dismiss_Cashier();
    RunFor(3);
    tools.Click_Button_Hire_Cashier();
    RunFor(5);
    EXPECT_EQ(Till().ProductIndex, 2) << "a busy register is not taken";

    CashRegister& till = Till();
    till.Scan(*till.productsofCustomer[2]);
    // One note may carry any amount, so the whole change goes in with a single call.
    till.AddBanknote(till.CustomerPaid - till.TotalPrice);
    RunFor(0.3);
    till.Click_Button_Process();
    EXPECT_TRUE(RunUntil([] { return !Till().isBusy; }, 1.1));
    // Three products at 6 bring 18, and hiring twice and dismissing once cost 5 in all: 1000 - 5 +
    // 18 = 1013.
    EXPECT_EQ(Money(), 1000 - 5 + 18);
}

TEST_F(RegisterTest, ThePlayerAndTheCashierNeverCountASaleTwice)
{
    SaveFurnishedShop();
    Enter();
    MechanicSelectionManager::Instance().Click_Button_Hire_Cashier();
    // The player scans the second product while the cashier waits after the first, and pays out at once, or leaves
    // the rest to the cashier, who comes to that product too.
    for (const bool paysAtOnce : {true, false})
    {
        // After the Reload of the first round the cashier has to reach the register again. The
        // hiring itself outlives the loading, as it is not repeated here.
        RunFor(20);
        // Read anew in each round, since the first sale has already raised the balance.
        const int before = Money();
        BeginSale(2);
        ASSERT_TRUE(RunUntil([] { return Till().ProductIndex == 1; }, 20));
        CashRegister& till = Till();
        till.Scan(*till.productsofCustomer[1]);
        if (paysAtOnce)
        {
            till.AddBanknote(till.CustomerPaid - till.TotalPrice);
            RunFor(0.3);
            till.Click_Button_Process();
        }
        // Long enough for the cashier to act on the product that the player has already scanned. A
        // second scan or payout would show as more than 12.
        RunFor(3);
        EXPECT_EQ(Money(), before + 12) << paysAtOnce;
        EXPECT_FALSE(till.isBusy) << paysAtOnce;
        Reload();
    }
}

TEST_F(RegisterTest, TheKeypadStaysAwayOnceTheCashierHasCompletedTheSale)
{
    SaveFurnishedShop();
    Enter();
    MechanicSelectionManager::Instance().Click_Button_Hire_Cashier();
    RunFor(20);
    const int before = Money();
    BeginSale(1);
    // With a single product, index 1 means that everything is scanned and only the change is left.
    ASSERT_TRUE(RunUntil([] { return Till().ProductIndex == 1; }, 20));
    CashRegister& till = Till();
    const int total = till.TotalPrice;
    // Change that is 5 too high is refused, so the sale stays open and the keypad still holds an
    // entry when the cashier completes the sale.
    till.AddBanknote(till.CustomerPaid - total + 5);
    RunFor(0.3);
    till.Click_Button_Process();
    EXPECT_TRUE(till.Sprite_Wrong->IsActive());

    RunFor(1.5);
    EXPECT_FALSE(till.HasSale());
    EXPECT_FALSE(till.Keyboard->IsActive());
    // Keys in view could take the old change once more.
    if (till.Keyboard->IsActive())
    {
        till.AddBanknote(till.CustomerPaid - total);
        RunFor(0.3);
        till.Click_Button_Process();
    }
    EXPECT_EQ(Money(), before + total);
}

TEST_F(RegisterTest, AClickAtTheNextRegistersCounterChargesNothing)
{
    SaveFurnishedShop();
    SavePlaced("Cash Register", {4.6f, 0, -11.4f});
    Enter();
    BeginSale(1);
    const auto tills = Inventory().Placed<CashRegister>();
    ASSERT_EQ(tills.size(), 2u);
    CashRegister& busy = Till();
    // The order of the placed registers is not relied on: if the busy one is at index 0, the other
    // is at 1, and the reverse.
    CashRegister& other = *tills.at(tills.at(0).Get() == &busy ? 1 : 0);
    const Ref<SellableObject> product = busy.productsofCustomer.at(0);
    // The player stands at the idle register but looks at the product on the busy one's counter,
    // so the click hits a product that is not part of this register's sale.
    Stand(other.pointPlayerStand->Position(), product->node->Position());
    ASSERT_EQ(Hero().currentCashRegister.Get(), &other);

    Press(Key::MouseLeft);
    RunFor(0.6);
    EXPECT_EQ(other.TotalPrice, 0);
    // A scanned product would be disabled, so this shows that the click did not use it up for its
    // own register either.
    EXPECT_TRUE(product->IsEnabled());
    busy.Scan(*product);
    EXPECT_TRUE(busy.IsAllScanned()) << "the sale goes on at its own register";
}

TEST_F(RegisterTest, ACashierWhoWasMovedOffTheirPlaceWalksBack)
{
    SaveFurnishedShop();
    Enter();
    MechanicSelectionManager::Instance().Click_Button_Hire_Cashier();
    RunFor(20);
    // Shifts the cashier by one unit along x without giving a new destination. The sale below can
    // only end if the cashier goes back, because the player does nothing.
    Game().Cashier->Require<NavAgent>().Move({-1, 0, 0});
    BeginSale(1);
    EXPECT_TRUE(RunUntil([] { return !Till().HasSale(); }));
}

TEST_F(RegisterTest, CannotBeTakenBackInMidSale)
{
    SaveFurnishedShop();
    Enter();
    BeginSale(1);
    // Asks for the register directly, without aiming or clicking, so the refusal must come from
    // the sale in progress.
    Hero().GrabTheItemBackToInventory(Till().node->Require<PhysicalEquipmentDetails>());
    Step();
    EXPECT_TRUE(Till().HasSale());
    EXPECT_EQ(Preferences::GetInt("Cash Register"), 0);
}

TEST_F(RegisterTest, NobodyUnloadsOntoARegisterThatIsBeingTakenBack)
{
    SaveFurnishedShop();
    Enter();
    StockShelf(1);
    CivilianController& customer = *NPCManager::Instance().Civilians.at(0);
    customer.myBasket = Inventory().Placed<SellableObject>();
    const Ref<SellableObject> product = customer.myBasket.at(0);
    // From here the state of a customer who has already taken the product is built by hand: the
    // slot is free, and the product is unavailable, hidden and carried as a child of the customer.
    Shelf().RemoveItem(product->putPoint->ID);
    product->isAvailable = false;
    product->node->SetActive(false).SetParent(customer.node);
    customer.currentStatus = Status::isInQueue;
    customer.target = Till().pointCustomersCome;
    // Without a path the customer counts as having arrived, and the check time in the past makes
    // the next check due at once, in the frame stepped below.
    customer.hasPath = false;
    customer.lastCheckTime = -1;

    // The customer reaches the register in the very frame that the player takes it back.
    Hero().GrabTheItemBackToInventory(Till().node->Require<PhysicalEquipmentDetails>());
    Step();
    // A Ref turns false once its object is destroyed, so this must hold before the product is
    // used.
    ASSERT_TRUE(product);
    EXPECT_EQ(product->node->Parent(), customer.node);

    // With no register left, the customer walks off and the product is gone for good.
    RunFor(1);
    EXPECT_FALSE(product);
    Reload();
    EXPECT_TRUE(Inventory().Placed<SellableObject>().empty());
}

TEST_F(RegisterTest, ACustomerWithAFullBasketTakesNoMore)
{
    SaveFurnishedShop();
    Enter();
    StockShelf(12);
    Stand({-4, 0, -9}, {0, 1, 0});
    // The counter has one place for products, which limits a basket to one product as well,
    // although twelve are on the shelf.
    Till().pointsToPutProducts.resize(1);
    Game().isShopOpen = true;
    Game().cashierHired = true;
    Game().Cashier->SetActive(true);

    size_t fullest = 0;
    const auto isSoldOut = [&] {
        // Baskets empty again at the register, so the largest size is gathered along the way, each
        // time the condition is asked.
        for (const auto& customer : NPCManager::Instance().Civilians)
            fullest = std::max(fullest, customer->myBasket.size());
        return Inventory().Placed<SellableObject>().empty();
    };
    EXPECT_TRUE(RunUntil(isSoldOut, 330));
    EXPECT_EQ(fullest, 1u);
}

TEST_F(RegisterTest, AShopperFindsOutAtTheShelfThatItsProductWasTaken)
{
    SaveFurnishedShop();
    Enter();
    StockShelf(1);
    Stand({-4, 0, -9}, {0, 1, 0});
    RunFor(4);
    const auto& civilians = NPCManager::Instance().Civilians;
    CivilianController& shopper = *civilians.at(0);
    const Ref<SellableObject> product = Inventory().Placed<SellableObject>().at(0);
    // The shopper is sent to the shelf by hand: target, status and path have to agree, or it would
    // not be on its way to this product.
    shopper.target = product->node;
    shopper.currentStatus = Status::isShopping;
    shopper.hasPath = true;
    shopper.agent->isStopped = false;
    shopper.agent->SetDestination(Shelf().node->Position());

    // Somebody else takes it while the shopper is on the way.
    Shelf().RemoveItem(product->putPoint->ID);
    product->isAvailable = false;
    product->node->SetActive(false).SetParent(civilians.at(1)->node);
    civilians.at(1)->myBasket.push_back(product);
    RunFor(1.5);
    // From afar the shopper must not know yet that the product is gone.
    EXPECT_EQ(shopper.currentStatus, Status::isShopping);

    ASSERT_TRUE(RunUntil([&] { return shopper.currentStatus != Status::isShopping; }, 90));
    // The change of mind has to happen at the shelf, not somewhere along the way.
    EXPECT_LT(shopper.node->DistanceTo(*Shelf().node), 2.5f);
    EXPECT_EQ(shopper.currentStatus, Status::isWalkingAround);
    EXPECT_TRUE(shopper.myBasket.empty());
}

TEST_F(RegisterTest, NobodyBuysAtThreeTimesTheCost)
{
    SaveFurnishedShop();
    // The limit itself is excluded: at 9 nobody buys in the full 120 seconds, while 8 is accepted.
    // The second price is stored while the town runs, so shoppers must take it up without a
    // reload.
    SaveInt("ProducSellingPriceMilk", 9);
    Enter();
    StockShelf(3);
    Game().isShopOpen = true;
    EXPECT_FALSE(RunUntil([] { return Shelf().TakenCount() < 3; }, 120));
    SaveInt("ProducSellingPriceMilk", 8);
    EXPECT_TRUE(RunUntil([] { return Shelf().TakenCount() < 3; }, 120));
}

/// Where the corners of a flat rectangle around `middle`, turned by `turn`, fall on the screen.
Rect OnScreen(const Camera& camera, Vec3 middle, Quat turn, Vec2 half)
{
    // Starts inside out, with the minimum above the maximum, so that the first corner replaces
    // both. All four corners are needed because a turned rectangle may appear slanted.
    Rect rect{Vec2(FLT_MAX), Vec2(-FLT_MAX)};
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)})
    {
        const Vec2 at(camera.WorldToScreen(middle + turn * Vec3(corner * half, 0)));
        rect = rect.Including({at, at});
    }
    return rect;
}

class RegisterViewTest : public TownTest, public testing::WithParamInterface<Vec2>
{
};

TEST_P(RegisterViewTest, ItsKeysNotesAndScreenAreInViewBigEnoughForAThumbAndClearOfTheHud)
{
    const Vec2 view = GetParam();
    // The size is set before Enter, so the town and its displays start out with it.
    Screen::SetSize(view);
    SaveFurnishedShop();
    Enter(ControllerType::Mobile);
    BeginSale(1);
    CashRegister& till = Till();
    // Scanning the only product completes the scanning, which brings up the keypad.
    till.Scan(*till.productsofCustomer[0]);
    ASSERT_TRUE(till.Keyboard->IsActiveInHierarchy());
    Stand(till.pointPlayerStand->Position(), till.Keyboard->Position());

    std::vector<Rect> hud;
    for (const Ref<Node>& display : HudDisplays())
        if (const Widget& widget = Widget::Of(*display); Widgets::IsShown(widget))
            hud.push_back(widget.ScreenRect());
    // Without this count, an empty list would let each overlap check below pass without testing
    // anything.
    ASSERT_GE(hud.size(), 8u) << "the purse, the clock, the minimap, the menu's three, Jump and the joystick";
    const auto expectClear = [&](const Rect& rect, const std::string& name) {
        // If both the lowest and the highest corner lie inside the view, so does the whole
        // rectangle.
        EXPECT_TRUE(Rect({}, view).Contains(rect.min) && Rect({}, view).Contains(rect.max))
            << name << " at " << Describe(rect) << " is cut off";
        for (const Rect& widget : hud)
            EXPECT_FALSE(rect.Overlaps(widget)) << name << " at " << Describe(rect) << " under " << Describe(widget);
    };

    const Camera& camera = *Camera::Main();
    std::vector<Ref<Node>> pressed = till.Numbers->Children();
    for (const std::string name : {"KeyRemove", "KeyProcess"})
        pressed.push_back(till.node->Require(name));
    for (const Ref<Node>& note : till.BankNotes->Children())
        pressed.push_back(note);
    // Guards against keys or notes that drop out of the list unnoticed.
    ASSERT_EQ(pressed.size(), 17u);
    for (const Ref<Node>& key : pressed)
    {
        const BoxCollider& box = key->Require<BoxCollider>();
        const Vec3 half = box.Size() / 2.0f, middle = box.WorldBounds().Center();
        const auto at = [&](Vec3 offset) { return Vec2(camera.WorldToScreen(middle + key->Rotation() * offset)); };
        // Measured on the screen between the middles of opposite edges, so perspective and the
        // turn of the key are included. The smaller side must reach 72.
        const float wide = glm::distance(at({-half.x, 0, 0}), at({half.x, 0, 0}));
        const float high = glm::distance(at({0, -half.y, 0}), at({0, half.y, 0}));
        EXPECT_GE(std::min(wide, high), 72) << key->name;
        expectClear(OnScreen(camera, middle, key->Rotation(), Vec2(half)), key->name);
    }
    const MeshRenderer& screen = till.node->Require("Screen").Require<MeshRenderer>();
    const Vec2 half(screen.mesh->LocalBounds().Size() / 2.0f);
    expectClear(OnScreen(camera, screen.WorldBounds().Center(), screen.node->Rotation(), half), "the screen");
}

INSTANTIATE_TEST_SUITE_P(Screens, RegisterViewTest, CheckedScreens(), ScreenName);

class ShelfKindTest : public RegisterTest, public testing::WithParamInterface<const char*>
{
};

TEST_P(ShelfKindTest, ShoppersReachEveryKindOfShelfAndEmptyIt)
{
    SavePlaced(GetParam(), {-1.2f, 0, -13.5f});
    SavePlaced("Cash Register", {3, 0, -11.4f});
    SavePlaced("Milk Box", {10, 0, -8});
    Enter();
    Box().Interact();
    const ArrayableArea& shelf = Thing("Shop").Require(GetParam()).Require<ArrayableArea>();
    // The player's place is worked out from the level that holds the last slot, one unit in front
    // of it, so it fits each shelf whatever its height.
    const Node& level = *shelf.PlacablePoints.back()->node->Parent();
    Stand(level.ToWorld({0, 0, 1}), level.ToWorld({0, 0.1f, -0.2f}));
    // Each press puts one product on the shelf, with a pause between them, which gives the two
    // counted below.
    Inventory().Click_Button_Locate();
    RunFor(0.2);
    Inventory().Click_Button_Locate();
    RunFor(0.3);
    ASSERT_EQ(std::ranges::count_if(shelf.PlacablePoints, [](const auto& slot) { return slot->IsTaken(); }), 2);

    Stand({-4, 0, -9}, {0, 1, 0});
    Game().isShopOpen = true;
    Game().NPCShoppingPercentageRate = 100;
    const auto isEmpty = [&] {
        return std::ranges::none_of(shelf.PlacablePoints, [](const auto& slot) { return slot->IsTaken(); });
    };
    EXPECT_TRUE(RunUntil(isEmpty, 240));
}

INSTANTIATE_TEST_SUITE_P(Shelves, ShelfKindTest, testing::Values("Wooden Shelf", "Display Stand", "Tall Shelf"),
                         [](const auto& info) {
                             std::string name = info.param;
                             // Test names may not contain spaces, so "Wooden Shelf" becomes
                             // "WoodenShelf".
                             std::erase(name, ' ');
                             return name;
                         });

}
