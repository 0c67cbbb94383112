/*
 * Plays through selling one product end to end and checks the till, the balance and the
 * experience. PlaySale orders and shelves cereal at a random price, then serves customers until
 * one has paid in cash and one by card. ServeClumsily offers a wrong amount to each of them,
 * leaves the register and comes back to finish. The running sums of money and experience are
 * compared with the game after each sale, and Books audits the whole at the end.
 */
#include "characters/customers/NPCOrderQueue.h"
#include "economy/level/LevelModule.h"
#include "engine/injection/Container.h"
#include "floor/checkout/BoxOfficeMiniGame.h"
#include "playtest/harness/Scenario.h"
#include "playtest/velmora/Books.h"
#include "playtest/velmora/Entrance.h"
#include "playtest/velmora/RegisterChores.h"
#include "playtest/velmora/SavedStore.h"
#include "playtest/velmora/Shopkeeper.h"
#include "playtest/velmora/WindowChores.h"

namespace playtest::velmora
{
namespace
{

using Stage = BoxOfficeMiniGame::Stage;
const std::string Cereal = "product25";

// The wrong amount must already be entered. Staying in PaymentTaken after the confirmation is what
// counts as a refusal.
void ExpectRefused(Playtest& test, std::string_view what)
{
    ConfirmPayment(test);
    test.Expect(Counter().SaleStage() == Stage::PaymentTaken, "{} is refused", what);
    test.Shot("refused");
}

/// Gets the amount wrong first, and walks off in the middle. Answers whether it was paid in cash.
bool ServeClumsily(Playtest& test, Shopkeeper& bot, Decimal total)
{
    test.Wait(0.4);
    test.Shot("goods");
    ScanProducts(test);
    test.Wait(0.5);
    test.Shot("payment");
    TakePayment(test);

    const Decimal received = Counter().GetCurrentCurrentCashForProducts();
    // No cash received means a card. In cash, a total of 20.10 paid with 50 gets 31.25 back
    // instead of 29.90; by card, 20.11 is typed.
    if (received != 0)
        CountOutChange(test, received - total + Decimal(1.35));
    else
        TypeAmount(test, total + Decimal(0.01));
    test.Shot(received != 0 ? "cash" : "card");
    ExpectRefused(test, "a wrong amount");

    LeaveRegister(test);
    test.Shot("queue");
    StepBehindRegister(test, bot);
    ServeCustomer(test);
    return received != 0;
}

void PlaySale(Playtest& test)
{
    Launch(test);
    EnterOffline(test);
    WaitForFloor(test);
    Shopkeeper bot(test);
    Books books(test);

    bot.Order(Cereal, 3);
    if (!bot.ShelfWithRoomFor(Cereal))
        bot.BuyRack("rackShelvingBig");
    bot.WaitForDeliveries();
    bot.Stock(Cereal);
    // Drawn in whole cents, because SetPrice compares it with the game's price rounded to two
    // places.
    const Decimal price = Decimal(test.random.Below(500, 900)) / 100;
    bot.SetPrice(Cereal, price);

    Decimal money = Books::Money();
    int experience = 0;
    Service<LevelModule>().OnExpAdded.Subscribe(&books, [&experience](int added) { experience += added; });

    for (bool hadCash = false, hadCard = false; !hadCash || !hadCard;)
    {
        if (!AreCustomersAbout())
            OpenForBusiness(test, bot);
        if (!IsAtRegister())
            StepBehindRegister(test, bot);
        // Customers are awaited in short turns of 10, so that a store that has closed is reopened
        // and this limit is checked again.
        test.Expect(test.Seconds() < 900, "a cash and a card customer come");
        if (!WaitForCustomer(test, 10))
            continue;
        const Decimal total = price * Counter().CurrentActiveProducts.size();
        (ServeClumsily(test, bot, total) ? hadCash : hadCard) = true;
        // Each total is converted by itself, so the cents must not be summed over several sales
        // first.
        money += total.ToInt();
        test.Expect(Books::Money() == money, "a balance of {}, not {}", money, Books::Money());
        test.Expect(experience == 10 * SalesSoFar(), "10 experience for each sale");
    }
    test.Wait(1);
    test.Shot("sold");
    books.Audit();
    ReportProgress(test);
}

const Scenario sale("sale", "Stocks, opens, and serves a cash and a card customer with a wrong amount first", PlaySale);

}
}
