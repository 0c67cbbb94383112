/*
 * Plays a sale at the checkout counter, from goods lying on it to money credited, and checks the
 * totals, the stages and the cash and card panels. Unload brings a test to the scanning stage with
 * prices it chose; the test then scans, has the customer pay, and confirms. Some steps go through
 * touches and keys that pass through the input queue, others call the counter or a panel directly.
 * State lives in the counter and the services, so the order holds throughout: scan before payment,
 * payment before confirming.
 */
#include "characters/TradeTest.h"
#include "developer/harnesses/TempSetProducts.h"
#include "economy/level/LevelModule.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Widgets.h"
#include "floor/checkout/BoxOfficeUI.h"
#include "floor/checkout/CashUI.h"
#include "floor/checkout/CreditCardUI.h"
#include "floor/grid/Grid.h"
#include "floor/selection/ResponsiveSelectableObject.h"
#include "floor/visuals/SharedOutline.h"

namespace
{

class Checkout : public TradeTest
{
protected:
    /// The player stands at the register, and goods at these prices lie on the counter.
    static void Unload(const std::vector<double>& prices)
    {
        // The rack and the customer get the same number, since the loop below expects one active
        // product for each price.
        AddRack(int(prices.size()));
        SendCustomer(int(prices.size()));
        Counter().Interact();
        ASSERT_TRUE(RunUntilStage(Stage::Scanning));
        // Prices are written only now, when the products are on the counter. They replace those
        // the goods came with, so that a test knows its total beforehand.
        for (std::size_t i = 0; i < prices.size(); ++i)
            Counter().CurrentActiveProducts[i]->Price = Decimal(prices[i]);
    }

    /// A refusal is only logged: the panel neither moves nor changes its colour.
    static bool StaysAsItIs(const Node& panel)
    {
        const Vec3 rest = panel.LocalPosition();
        const Color colour = panel.Require<Image>().color;
        // The position is watched during the whole wait, so a shake that ends back at rest still
        // counts as a move. The colour is compared once, after the wait.
        const bool hasMoved = RunUntil([&] { return glm::distance(panel.LocalPosition(), rest) > 0.01f; }, 0.5);
        return !hasMoved && panel.Require<Image>().color == colour;
    }

    /// Puts that many fingers down at once on the point of the world, and lifts them.
    static void Tap(Vec3 point, int fingers = 1)
    {
        // Worked out once, so that the fingers go down and lift at the same spot even if the view
        // moves in between.
        const Vec2 at(Camera::Main()->WorldToScreen(point));
        // All fingers are queued before the step, so they arrive in one frame, told apart by their
        // number.
        for (int finger = 0; finger < fingers; ++finger)
            Input::Push(TouchEvent{TouchPhase::Down, finger, at});
        Step();
        for (int finger = 0; finger < fingers; ++finger)
            Input::Push(TouchEvent{TouchPhase::Up, finger, at});
        Step();
    }

    // Aims at the middle of the product's collider in the world.
    static void Tap(const Ref<StoreProductObject>& product, int fingers = 1)
    {
        Tap(product->node->Require<Collider>().WorldBounds().Center(), fingers);
    }

    // Looked up anew at each call, so it follows whoever is first in the queue at that moment.
    static PaymentObject& Payment() { return Queue().FirstNpcInOrder().Payment(); }

    // Presses one key for each character and returns the entry as the panel shows it. A comma is
    // the separator, < takes back, C clears, and the rest must be digits, as key - '0' picks the
    // digit key. "C12,3" thus clears and leaves "12,3", while an empty string presses nothing and
    // just reads the entry.
    static std::string Type(std::string_view keys)
    {
        CreditCardUI& card = Find<CreditCardUI>();
        for (const char key : keys)
            (key == ','   ? card._dot
             : key == '<' ? card._back
             : key == 'C' ? card._clear
                          : card.DigitKeys().at(key - '0'))
                ->OnClick();
        return card.currentPriceText->Text();
    }
};

TEST_F(Checkout, TwoFingersOnOneProductScanItOnce)
{
    Unload({1.105, 2});
    RunFor(0.5); // The view reaches the register.
    // Kept before the tap, because a scanned product leaves the active list.
    const Ref<StoreProductObject> product = Counter().CurrentActiveProducts.at(0);
    Tap(product, 2);
    RunFor(1);
    EXPECT_EQ(Counter().CurrentStashProducts, BoxOfficeMiniGame::Products{product});
    // Catches a double scan by price as well: two of 1.105 would make 2.21.
    EXPECT_EQ(Counter().GetCurrentTotalPriceForProducts(), product->Price.Round(2));
}

TEST_F(Checkout, ScansInFlightAskForThePaymentOnceAsTheFirstOfThemLands)
{
    Unload({1, 2});
    RunFor(0.5);
    int asked = 0;
    Counter().GiveMoney.Subscribe(&Counter(), [&asked] { ++asked; });
    // Both are taken before the first tap, since scanning one shifts the places of the others.
    const Ref<StoreProductObject> first = Counter().CurrentActiveProducts.at(0),
                                  second = Counter().CurrentActiveProducts.at(1);
    Tap(first);
    // Ten frames between the taps keep the two flights apart, so that the landing of the first can
    // be told from that of the second.
    Step(10);
    Tap(second);
    int frames = 0;
    // Counts from after the second tap. The limit of 60 ends the loop if the stage never changes,
    // and then the check below fails.
    for (; Counter().SaleStage() == Stage::Scanning && frames < 60; ++frames)
        Step();
    EXPECT_EQ(asked, 1);
    EXPECT_LT(frames, 25) << "asked as the first product lands, while the second is still on its way";

    Tap(Payment().node->Require<Collider>().WorldBounds().Center(), 2);
    EXPECT_EQ(Counter().SaleStage(), Stage::PaymentTaken);
    // Noted right after the payment is taken. A second later it must be the same, though two
    // fingers touched the payment.
    const Decimal received = Counter().GetCurrentCurrentCashForProducts();
    RunFor(1);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(Payment().IsShown()) << "a customer who has paid holds out nothing";
    EXPECT_EQ(Counter().GetCurrentCurrentCashForProducts(), received);
}

TEST_F(Checkout, ATapOnAWindowOverTheGoodsStaysOnTheWindow)
{
    Unload({1, 2});
    RunFor(0.5);
    Service<LevelModule>().AddBrolickExp(1000);
    RunFor(2);
    ASSERT_TRUE(Scenes::FindNode("LevelUpWindow"));
    const Ref<StoreProductObject> behind = Counter().CurrentActiveProducts.at(0);
    // Makes sure that a widget really covers the product; otherwise the tap would prove nothing
    // about windows.
    ASSERT_TRUE(Widgets::At(Camera::Main()->WorldToScreen(behind->node->Require<Collider>().WorldBounds().Center())));
    Tap(behind);
    RunFor(1);
    EXPECT_EQ(Counter().CurrentActiveProducts.size(), 2u);
}

TEST_F(Checkout, TheKeyboardHarnessMakesNothingTheCatalogueLacks)
{
    auto& harness = Instantiate<TempSetProducts>({"Harness", [](Node& node) { node.Add<TempSetProducts>().count = 3; }},
                                                 {.position = Counter().gridProductsBeforeScanning->node->Position()});
    for (const Key key : {Key::Digit1, Key::Digit2, Key::T})
    {
        // Press and release fall in separate frames, so each key is seen going down before the
        // next one comes.
        Input::Push(KeyEvent{key, true});
        Step();
        Input::Push(KeyEvent{key, false});
        Step();
        EXPECT_TRUE(harness.Products.empty());
    }
    EXPECT_TRUE(WasLogged("Store product not found: test1"));
    EXPECT_TRUE(Counter().CurrentActiveProducts.empty());
}

TEST_F(Checkout, TotalsRoundHalfToEvenAndASaleCreditsItsWholeUnits)
{
    Unload({1, 2});
    ScanAll();
    struct Case
    {
        double first, second, total;
    };
    // The sums 3.115 and 3.105 both end in a half and go to the even digit, 3.12 and 3.10;
    // rounding halves up would make the second 3.11. Prices change after scanning, so the total
    // has to follow the products' present prices.
    for (const Case& sale : {Case{1.115, 2, 3.12}, Case{1.105, 2, 3.10}, Case{12.3, 0, 12.3}})
    {
        Counter().CurrentStashProducts[0]->Price = Decimal(sale.first);
        Counter().CurrentStashProducts[1]->Price = Decimal(sale.second);
        EXPECT_EQ(Counter().GetCurrentTotalPriceForProducts(), Decimal(sale.total))
            << sale.first << " + " << sale.second;
    }

    Counter().SetMoneyFromClient(PaymentType::Card);
    EXPECT_EQ(Counter().GetCurrentCurrentCashForProducts(), 0);
    // The amount is passed in directly and need not match the total. Of 12.99 only 12 is credited,
    // which takes the money from 1000 to 1012.
    Counter().AddCurrencyForProducts(Decimal(12.99));
    EXPECT_EQ(Money(), 1012);
    EXPECT_EQ(Service<LevelModule>().GetCurrentExp(), 10);
    EXPECT_TRUE(Counter().CurrentStashProducts.empty());
}

TEST_F(Checkout, TheCounterBeforeThePlayerAtTheRegisterIsOutlinedUntilTheFirstScan)
{
    Unload({1, 2});
    const Node& counter = *Counter().node;
    // Selectable as ever: what the view selects may also be the customer across it.
    EXPECT_TRUE(counter.Require<ResponsiveSelectableObject>().IsEnabled());

    const Ref<StoreProductObject> scanned = Counter().CurrentActiveProducts[0];
    Scan(scanned);
    Step();
    // The counter must carry no outline component at all, whereas the scanned product keeps its
    // own, switched off. The product now first in the list is still outlined.
    EXPECT_FALSE(counter.Get<Outline>());
    EXPECT_FALSE(counter.Get<SharedOutline>());
    EXPECT_FALSE(scanned->node->Require<Outline>().IsEnabled());
    EXPECT_TRUE(Counter().CurrentActiveProducts[0]->node->Require<Outline>().IsEnabled());
}

TEST_F(Checkout, TakesChangeFromExactToOneTooMuchAndKeepsItWhileThePlayerIsAway)
{
    Unload({12.34});
    ScanAll();
    Counter().SetMoneyFromClient(PaymentType::Cash);
    // The change owed is what the customer handed over less the price. It must be above zero, or
    // confirming with no notes would not be refused.
    const Decimal due = Counter().GetCurrentCurrentCashForProducts() - Decimal(12.34);
    CashUI& cash = Find<CashUI>();
    ASSERT_GT(due, 0);
    Step();
    cash.ConfirmBuy();
    EXPECT_TRUE(WasLogged("Not enough cash"));
    EXPECT_TRUE(StaysAsItIs(*cash.node));

    cash.AddCash(50);
    cash.AddCash(5);
    cash.ClearCash();
    cash.AddCash(1); // Ignored while the notes fly back.
    RunFor(1);
    EXPECT_EQ(Find<BoxOfficeScreenUI>().givingCashText->Text(), "");
    EXPECT_EQ(Counter().cashPoint->ChildCount(), 0);

    // The notes now come to the change owed plus 1.01, one cent beyond what is accepted.
    cash.AddCash(due);
    cash.AddCash(1);
    cash.AddCash(Decimal(0.01));
    cash.ConfirmBuy();
    EXPECT_TRUE(WasLogged("To much change"));

    Find<BoxOfficeUI>().ExitMiniGame();
    RunFor(1);
    Counter().Interact();
    EXPECT_TRUE(cash.IsRunning());
    // Takes back the last 0.01, which also shows that the notes outlived the player's absence.
    // Exactly 1 too much is left, so the sale brings 12.34 - 1 = 11.34, credited as 11.
    cash.RemoveLastCash();
    cash.ConfirmBuy();
    EXPECT_EQ(Money(), 1011);
    RunFor(0.5);
    EXPECT_EQ(Counter().cashPoint->ChildCount(), 0);
}

TEST_F(Checkout, ASaleCreditedWhileTheNotesFlyBackLeavesNoNoteAndThePanelTakingNotes)
{
    Unload({12.34});
    ScanAll();
    // The customer hands over the exact amount, so that OK succeeds with nothing listed.
    std::uint64_t seed = 0;
    // Looks for a seed whose first draw below 100 is 0. The stream is then started afresh from
    // that seed just before the payment, since a draw in between would use the value up.
    while (RandomStream(seed).Below(0, 100) != 0)
        ++seed;
    Random::Stream() = RandomStream(seed);
    Counter().SetMoneyFromClient(PaymentType::Cash);
    ASSERT_EQ(Counter().GetCurrentCurrentCashForProducts(), Counter().GetCurrentTotalPriceForProducts());
    CashUI& cash = Find<CashUI>();
    Step();
    for (int note = 0; note < 3; ++note)
        cash.AddCash(1);
    RunFor(0.5);
    cash.ClearCash();
    // Three frames leave the notes still on their way back when the sale is confirmed.
    Step(3);
    cash.ConfirmBuy();
    ASSERT_TRUE(WasLogged("Success"));
    RunFor(1);
    EXPECT_FALSE(Counter().isClearCashAnimationInProgress);
    EXPECT_EQ(Counter().cashPoint->ChildCount(), 0);
}

TEST_F(Checkout, TakesOnlyTheExactCardAmount)
{
    Unload({12.3});
    ScanAll();
    Counter().SetMoneyFromClient(PaymentType::Card);
    EXPECT_EQ(Find<BoxOfficeScreenUI>().totalCashCardText->Text(), "12.30$");
    // A separator typed first gets a zero before it, and a second one is ignored. Below, taking
    // back stops at "0", and a third decimal is dropped.
    EXPECT_EQ(Type(",,"), "0,");
    EXPECT_EQ(Type("<<<"), "0");
    EXPECT_EQ(Type("C12,315"), "12,31");
    Step();
    // The entry is one cent over 12.3 and is refused, so the money stays at 1000.
    Find<CreditCardUI>().CheckPrice();
    EXPECT_EQ(Money(), 1000);
    EXPECT_TRUE(WasLogged("Incorrect amount: entered 12.31, expected 12.3"));
    EXPECT_TRUE(StaysAsItIs(*Find<CreditCardUI>().node));

    // Sixty nines are refused as no valid amount, which is a different refusal from a wrong one.
    Type("C" + std::string(60, '9'));
    Find<CreditCardUI>().CheckPrice();
    EXPECT_TRUE(WasLogged("Invalid input"));

    Type("C12,3");
    Find<CreditCardUI>().CheckPrice();
    EXPECT_EQ(Money(), 1012);
    // Presses nothing, and so shows that the accepted payment emptied the entry.
    EXPECT_EQ(Type(""), "");
}

}
