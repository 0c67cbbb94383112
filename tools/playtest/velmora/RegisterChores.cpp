/*
 * Plays the checkout through taps on the screen, from opening the store to a credited sale.
 * ServeCustomer leads the sale through its stages: scanning, taking the payment, then change or a
 * typed amount, and the confirmation. Each step reads the stage from the shared counter and
 * expects it to have moved on, so a sale can be picked up midway. The register has to be entered
 * before serving and left through its exit button.
 */
#include "playtest/velmora/RegisterChores.h"

#include "app/refs/BoxOfficeMiniGameRef.h"
#include "characters/customers/NPCClientsController.h"
#include "characters/customers/NPCOrderQueue.h"
#include "characters/customers/PayProductsState.h"
#include "characters/states/GoAwayAndDestroySelfState.h"
#include "economy/day/OpenCloseModule.h"
#include "engine/injection/Container.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/widgets/Widgets.h"
#include "floor/checkout/BoxOfficeMiniGame.h"
#include "floor/checkout/BoxOfficeUI.h"
#include "floor/checkout/CashUI.h"
#include "floor/checkout/CreditCardUI.h"
#include "floor/products/StoreProductObject.h"
#include "floor/states/GameplayStateMachine.h"
#include "floor/states/MiniGameState.h"
#include "playtest/harness/Hands.h"
#include "playtest/velmora/WindowChores.h"
#include "ui/windows/HudManager.h"

namespace playtest::velmora
{
namespace
{

using Stage = BoxOfficeMiniGame::Stage;

BoxOfficeUI& Overlay()
{
    return *Service<HudManager>().BoxOfficeUI;
}

// Pop-ups go first, since one lying over the button would catch the tap.
void Press(Playtest& test, const Ref<Button>& button)
{
    DismissPopUps(test);
    Hands(test).Tap(*button->widget);
}

// The point must fall on the screen with no widget over it, or the tap would not reach the world
// behind.
void TapInWorld(Playtest& test, Vec3 point)
{
    const Vec2 pixel = Camera::Main()->WorldToScreen(point);
    test.Expect(Rect{{}, Screen::Size()}.Contains(pixel) && !Widgets::At(pixel), "({:.0f}, {:.0f}) is free to tap",
                pixel.x, pixel.y);
    Hands(test).Tap(pixel);
}

}

BoxOfficeMiniGame& Counter()
{
    return Service<BoxOfficeMiniGameRef>().Value();
}

bool IsAtRegister()
{
    return Service<GameplayStateMachine>().IsIn<MiniGameState>();
}

// One customer who is not leaving is enough: with three about and two on their way out this is
// true. Without customers it is false.
bool AreCustomersAbout()
{
    return std::ranges::any_of(Scenes::FindFirst<NPCClientsController>()->Clients(), [](const auto& client) {
        return !std::dynamic_pointer_cast<GoAwayAndDestroySelfState>(client->GetState());
    });
}

void OpenForBusiness(Playtest& test, Shopkeeper& bot)
{
    const auto& door = Service<OpenCloseModule>();
    // An open store is left alone, since another flip of the sign would be one too many. The state
    // is read again after each flip.
    while (!door.IsOpen.Value())
    {
        if (IsAtRegister())
            LeaveRegister(test);
        DismissPopUps(test);
        if (door.IsBlocked)
            EndDay(test);
        bot.FlipSign();
    }
}

void StepBehindRegister(Playtest& test, Walker& bot)
{
    // There is no getting through the queue: whoever is on its far side goes round that end of the counter,
    const Node& counter = *Counter().node;
    // In the counter's own axes the limits below hold wherever it stands.
    const Vec3 feet = counter.ToLocal(Walker::Feet());
    // Feet at x -1, z 0 go by way of (-2, 0.9). At z -1.5 they take the detour by (2, -2) with
    // three in the queue, but walk straight with two.
    if (feet.x < -0.3f && feet.z > -0.9f && feet.z < 0.4f)
        bot.WalkTo(counter.ToWorld({-2, 0, 0.9f}));
    // and whoever is in the store goes round the other end once the queue reaches past that one.
    else if (feet.z <= -0.9f && Counter().NpcOrderQueue->NpcGetOrderStates.Count() > 2)
        bot.WalkTo(counter.ToWorld({2, 0, -2}));
    bot.WalkTo(Counter().BehindCashRegisterPoint->Position(), counter.Position());
    bot.Use(Counter().node);
    test.Expect(IsAtRegister(), "the counter puts the player behind the register");
    test.Wait(0.5);
}

void LeaveRegister(Playtest& test)
{
    Press(test, Overlay().buttonExit);
    test.Expect(!IsAtRegister() && !Counter().HaveSeller, "the register is free again");
    test.Wait(0.7);
}

bool WaitForCustomer(Playtest& test, double seconds)
{
    DismissPopUps(test);
    return test.TryUntil([] { return Counter().SaleStage() != Stage::Empty; }, seconds);
}

void ScanProducts(Playtest& test)
{
    DismissPopUps(test);
    // The front product is looked up anew for each tap, because the last one may have scanned
    // another. With three left, a tap must leave exactly two.
    test.Wait(0.3);
    // A tap may scan the product in front of the one aimed at, but it scans one.
    while (const std::size_t left = Counter().CurrentActiveProducts.size())
    {
        TapInWorld(test, Counter().CurrentActiveProducts.front()->node->Position());
        test.Expect(Counter().CurrentActiveProducts.size() == left - 1, "a tap scans one product");
        test.Wait(0.2);
    }
    // The comparison relies on the order of the stages: a later one than the offer passes too.
    test.Until("the customer offers the payment", [] { return Counter().SaleStage() >= Stage::PaymentOffered; }, 1);
}

void TakePayment(Playtest& test)
{
    DismissPopUps(test);
    const PayProductsState& customer = Counter().NpcOrderQueue->FirstNpcInOrder();
    test.Until("the customer stands at the counter", [&] { return customer.IsInPlace(); }, 60);
    test.Wait(0.4);
    // The tap aims at the middle of the payment's collider, not at its node's origin.
    TapInWorld(test, customer.Payment().node->Require<Collider>().WorldBounds().Center());
    test.Expect(Counter().SaleStage() == Stage::PaymentTaken, "a tap takes the payment");
}

void CountOutChange(Playtest& test, Decimal amount)
{
    test.Until("the counter is clear", [] { return !Counter().isClearCashAnimationInProgress; }, 60);
    auto drawer = Overlay().cashInputPanel->Denominations();
    // Largest first, each as often as it fits: from a drawer of 20, 5 and 1, an amount of 27
    // becomes 20, 5, 1, 1. An amount of zero presses nothing, and a rest smaller than the smallest
    // piece is not paid out.
    std::ranges::sort(drawer, std::greater(), &CashUI::Denomination::amount);
    for (const CashUI::Denomination& money : drawer)
        for (; amount >= money.amount; amount -= money.amount)
        {
            Press(test, money.button);
            test.Wait(0.2);
        }
}

void TypeAmount(Playtest& test, Decimal amount)
{
    const CreditCardUI& keypad = *Overlay().cardInputPanel;
    // Digits left from an earlier entry would run into the new ones.
    Press(test, keypad._clear);
    // The format drops trailing zeros, so 12.50 is typed as 1, 2, dot, 5. There is no key for a
    // minus sign, so the amount must not be negative.
    for (const char key : amount.ToString("0.##"))
    {
        Press(test, key == '.' ? keypad._dot : keypad.DigitKeys().at(key - '0'));
        test.Wait(0.2);
    }
}

void ConfirmPayment(Playtest& test)
{
    const BoxOfficeUI& overlay = Overlay();
    Press(test, overlay.cashInputPanel->IsRunning() ? overlay.cashInputPanel->okButton : overlay.cardInputPanel->_ok);
}

// Needs a sale under way. The stages are tested one after the other, so scanning runs on into the
// payment, and a payment already taken skips both.
void ServeCustomer(Playtest& test)
{
    if (Counter().SaleStage() == Stage::Scanning)
        ScanProducts(test);
    if (Counter().SaleStage() == Stage::PaymentOffered)
        TakePayment(test);

    // Read before the confirmation ends the sale, as the last message still needs it.
    const Decimal total = Counter().GetCurrentTotalPriceForProducts();
    if (Overlay().cashInputPanel->IsRunning())
    {
        // CountOutChange only adds, so change already laid out is cancelled first. For a total of
        // 13.50 paid with 20, it then counts out the full 6.50.
        Press(test, Overlay().cashInputPanel->cancelButton);
        CountOutChange(test, Counter().GetCurrentCurrentCashForProducts() - total);
    }
    else
        TypeAmount(test, total);
    ConfirmPayment(test);
    test.Expect(Counter().SaleStage() == Stage::Empty, "the sale of {} is credited", total);
}

}
