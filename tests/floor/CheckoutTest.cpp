#include "characters/TradeTest.h"
#include "economy/level/LevelModule.h"
#include "engine/render/Outline.h"
#include "engine/widgets/Image.h"
#include "floor/checkout/BoxOfficeUI.h"
#include "floor/checkout/CashUI.h"
#include "floor/checkout/CreditCardUI.h"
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
        AddRack(int(prices.size()));
        SendCustomer(int(prices.size()));
        Counter().Interact();
        ASSERT_TRUE(RunUntilStage(Stage::Scanning));
        for (std::size_t i = 0; i < prices.size(); ++i)
            Counter().CurrentActiveProducts[i]->Price = Decimal(prices[i]);
    }

    /// A refusal is only logged: the panel neither moves nor changes its colour.
    static bool StaysAsItIs(const Node& panel)
    {
        const Vec3 rest = panel.LocalPosition();
        const Color colour = panel.Require<Image>().color;
        const bool hasMoved = RunUntil([&] { return glm::distance(panel.LocalPosition(), rest) > 0.01f; }, 0.5);
        return !hasMoved && panel.Require<Image>().color == colour;
    }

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

TEST_F(Checkout, AsksAndCreditsOnceHoweverFastTheTaps)
{
    Unload({1.105, 2, 9.99});
    int asked = 0, credited = 0;
    Counter().GiveMoney.Subscribe(&Counter(), [&asked] { ++asked; });
    Counter().EndMiniGame.Subscribe(&Counter(), [&credited] { ++credited; });
    for (const auto& product : std::vector(Counter().CurrentActiveProducts))
    {
        Scan(product);
        Scan(product);
        Step();
    }
    Counter().AddCurrencyForProducts(99);
    RunFor(1);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Counter().GetCurrentTotalPriceForProducts(), Decimal(13.10));

    Counter().SetMoneyFromClient(PaymentType::Cash);
    const Decimal received = Counter().GetCurrentCurrentCashForProducts();
    Counter().SetMoneyFromClient(PaymentType::Card);
    EXPECT_EQ(Counter().GetCurrentCurrentCashForProducts(), received);
    Counter().AddCurrencyForProducts(Decimal(12.99));
    Counter().AddCurrencyForProducts(Decimal(12.99));
    EXPECT_EQ(credited, 1);
    EXPECT_EQ(Money(), 1012);
    EXPECT_EQ(Service<LevelModule>().GetCurrentExp(), 10);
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

    cash.AddCash(due);
    cash.AddCash(1);
    cash.AddCash(Decimal(0.01));
    cash.ConfirmBuy();
    EXPECT_TRUE(WasLogged("To much change"));

    Find<BoxOfficeUI>().ExitMiniGame();
    RunFor(1);
    Counter().Interact();
    EXPECT_TRUE(cash.IsRunning());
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
    EXPECT_EQ(Type(",,"), "0,");
    EXPECT_EQ(Type("<<<"), "0");
    EXPECT_EQ(Type("C12,315"), "12,31");
    Step();
    Find<CreditCardUI>().CheckPrice();
    EXPECT_EQ(Money(), 1000);
    EXPECT_TRUE(WasLogged("Incorrect amount: entered 12.31, expected 12.3"));
    EXPECT_TRUE(StaysAsItIs(*Find<CreditCardUI>().node));

    Type("C" + std::string(60, '9'));
    Find<CreditCardUI>().CheckPrice();
    EXPECT_TRUE(WasLogged("Invalid input"));

    Type("C12,3");
    Find<CreditCardUI>().CheckPrice();
    EXPECT_EQ(Money(), 1012);
    EXPECT_EQ(Type(""), "");
}

}
