/*
 * Carries out errands in the shop, the price setter and the day's end through taps and drags, and
 * reads the outcome from the game's services where one holds it, such as the cart or the licences.
 * WaitForWindow stands before work inside a window and WaitForControls before the return to the
 * store, so that no tap goes to something still moving or locked. The shop errands find their card
 * or row through FindThe, which sees hidden objects as well, and so they bring up the right page
 * before tapping.
 */
#include "playtest/velmora/WindowChores.h"

#include "app/pause/GamePause.h"
#include "economy/currency/GoldModule.h"
#include "economy/day/DaysAndTimeModule.h"
#include "economy/delivery/BuyListModule.h"
#include "economy/licenses/LicenseModule.h"
#include "engine/injection/Container.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/text/Label.h"
#include "playtest/harness/Hands.h"
#include "playtest/velmora/Entrance.h"
#include "ui/hud/DayNightSubscriber.h"
#include "ui/hud/UIPriceSetter.h"
#include "ui/licenses/UILicenseItemTemplate.h"
#include "ui/shop/BuyListViewer.h"
#include "ui/shop/UIShop.h"
#include "ui/shop/UIShopProductTemplate.h"
#include "ui/windows/UIManager.h"
#include "ui/windows/WindowAnimation.h"

namespace playtest::velmora
{
namespace
{

/// The first behaviour of that type, shown or not, that `matches`.
template <class T>
T& FindThe(std::string_view what, auto matches)
{
    for (const Ref<T>& each : Scenes::FindAll<T>(Search::All))
        if (matches(*each))
            return *each;
    // A miss throws, so callers use the reference without a null check.
    throw Failure(fmt::format("The shop has no {}", what));
}

UILicenseItemTemplate& RowOf(const std::string& licenseId)
{
    return FindThe<UILicenseItemTemplate>(licenseId, [&](const auto& row) { return row.LicenseItem.id == licenseId; });
}

WindowAnimation& WaitForWindow(Playtest& test)
{
    Ref<WindowAnimation> window;
    // The condition itself sets `window`, so what is returned is the window of the last look, the
    // one found standing still. No window and one still in its animation both keep the wait going.
    test.Until("a window stands open", [&] {
        window = Scenes::FindFirst<WindowAnimation>();
        return window && !window->GetIsAnimation();
    });
    return *window;
}

void WaitForControls(Playtest& test)
{
    // The node can be present while its group still refuses input, so both are asked.
    test.Until("the controls are back", [] {
        const Ref<Node> controls = Scenes::FindNode("Controls");
        return controls && controls->Require<CanvasGroup>().interactable;
    });
}

}

bool IsInReach(const char* name)
{
    const Ref<Node> node = Scenes::FindNode(name);
    return node && Hands::IsInReach(node->Require<Widget>());
}

void TapInside(Playtest& test, const Node& scope, std::string_view name)
{
    Hands(test).Tap(scope.Require(name).Require<Widget>());
}

void OpenWindow(Playtest& test, std::string_view buttonName, const std::string& state)
{
    TapNamed(test, buttonName);
    // The state is checked straight after the tap and gets no time to change; only the animation
    // is waited for.
    test.Expect(Service<UIManager>().IsIn(state), "{} opens {}", buttonName, state);
    WaitForWindow(test);
    test.Wait(0.3);
}

void CloseWindow(Playtest& test)
{
    TapInside(test, *WaitForWindow(test).node, "Close");
    WaitForControls(test);
}

void OpenShopPage(Playtest& test, std::string_view alias)
{
    // The open window has to be the shop, as UIShop is required of its node.
    const Window* page = WaitForWindow(test).node->Require<UIShop>().GetWindowByAlies(alias);
    test.Expect(page != nullptr, "the shop has a page {}", alias);
    if (page->windowObject->IsActive())
        return;
    Hands(test).Tap(*page->openButton->widget);
    test.Wait(0.2);
}

void AddToCart(Playtest& test, const std::string& productId, int boxes)
{
    OpenShopPage(test, "Shop");
    const auto& card =
        FindThe<UIShopProductTemplate>(productId, [&](const auto& each) { return each.Product().id == productId; });
    test.Until(productId + " is on offer", [&] { return card.node->IsActive(); }, 3);
    // The card can be active itself and still be hidden by an inactive parent, which is the case
    // while the other tab is shown. A product without a rack prefab is looked for under the goods,
    // one with a prefab under the racks.
    if (!card.node->IsActiveInHierarchy())
        TapNamed(test, card.Product().rackPrefab.empty() ? "Shop/Goods" : "Shop/Racks");

    Hands hands(test);
    // Counts down from the difference without reading the label again, so it relies on each tap
    // changing the number by one. Label 1 and 3 boxes wanted gives 2 and two taps on plus; label 4
    // and 1 wanted gives -3 and three taps on minus.
    for (int missing = boxes - std::stoi(card.currentCount->Text()); missing != 0; missing += missing > 0 ? -1 : 1)
        hands.Tap(*(missing > 0 ? card.plusCountButton : card.minusCountButton)->widget);
    // A product that is not in the cart has no entry, which counts as 0.
    const auto inCart = [&] {
        const int* count = Service<BuyListModule>().BuyList.Find(card.Product());
        return count ? *count : 0;
    };
    // Taken before the tap, because the boxes add to what the cart already holds: 2 before and 3
    // more must give 5.
    const int before = inCart();
    hands.Tap(*card.collectToListButton->widget);
    test.Expect(inCart() == before + boxes, "{} more of {} in the cart", boxes, productId);
}

void EmptyCart(Playtest& test)
{
    // Nothing is tapped for an empty cart, so this can be called without knowing what is in it.
    if (!Service<BuyListModule>().BuyList.IsEmpty())
        Hands(test).Tap(*Scenes::FindFirst<BuyListViewer>()->clearButton->widget);
}

void PayForCart(Playtest& test)
{
    Hands(test).Tap(*Scenes::FindFirst<BuyListViewer>()->GetBuyButton()->widget);
    test.Expect(Service<BuyListModule>().BuyList.IsEmpty(), "the cart is paid for");
}

bool CanBuyLicense(const std::string& licenseId)
{
    const auto& row = RowOf(licenseId);
    // A balance equal to the price is enough. The row may be on a hidden page, so this can be
    // asked without turning to the licences first.
    return !row.IsHave.Value() && row.buyButton->interactable &&
           row.LicenseItem.BasicPrice() <= Service<GoldModule>().GetSoftCurrency().Value();
}

void BuyLicense(Playtest& test, const std::string& licenseId)
{
    OpenShopPage(test, "Licenses");
    Hands(test).Tap(*RowOf(licenseId).buyButton->widget);
    test.Expect(Service<LicenseModule>().LicenseIsBuyedById(licenseId), "{} is bought", licenseId);
}

void ConfirmPrice(Playtest& test, Decimal price)
{
    const auto& setter = WaitForWindow(test).node->Require<UIPriceSetter>();
    const Slider& slider = *setter.slider;
    Hands hands(test);
    // The drag starts at the handle's present place, worked out from the slider's value, and ends
    // where the wanted price lies.
    hands.Drag(slider.ScreenPointOf(slider.Value()), slider.ScreenPointOf(price.ToFloat()));
    // The slider's value is rounded to two decimals before the comparison, so a price with more
    // decimals than that can never match. Checking before the confirm tap keeps a wrong price from
    // being set.
    test.Expect(Decimal(slider.Value()).Round(2) == price, "the slider stands at {}, not {}", price, slider.Value());
    hands.Tap(*setter.confirmButton->widget);
    WaitForControls(test);
}

bool CanEndDay()
{
    return Scenes::FindFirst<DayNightSubscriber>(Search::All)->endDayButton->IsUsable();
}

void EndDay(Playtest& test)
{
    const auto& days = Service<DaysAndTimeModule>();
    test.Until("the day can be ended", CanEndDay);
    test.Wait(0.3);
    DismissPopUps(test); // The last sale may have brought one.
    if (days.CurrentDay.Value() == 1)
        test.Shot("day-over");
    OpenWindow(test, "HUD/EndDay", "UIEndDayResultState");
    if (days.CurrentDay.Value() == 1)
        test.Shot("day-end");
    TapNamed(test, "DayEnd/Next");
    // The result window is left before the day turns over, so the flag is waited for first and the
    // controls after it.
    test.Until("the next day begins", [&] { return !days.DayFinished.Value(); });
    WaitForControls(test);
}

bool IsPopUpShown()
{
    return Scenes::FindNode("AdCard") || Scenes::FindNode("LevelUpWindow");
}

bool DismissPopUps(Playtest& test)
{
    const bool wasAny = IsPopUpShown();
    // Closing one pop-up may uncover or bring another, so the question is asked anew each round.
    // Ten rounds are allowed; a pop-up still there after them fails the check.
    for (int round = 0; IsPopUpShown(); ++round)
    {
        test.Expect(round < 10, "the pop-ups can be closed");
        test.Wait(0.6); // The level-up window grows and shrinks, and an ad may come over it.
        // Asked again after the wait, as the pop-up may have gone by itself. The ad comes first
        // because it can lie over the level-up window, whose button would then be covered.
        if (IsPopUpShown())
            TapNamed(test, Scenes::FindNode("AdCard") ? "CloseAd" : "LevelUp/Continue");
    }
    return wasAny;
}

void LeaveEverything(Playtest& test)
{
    constexpr std::array WaysOut{"CloseAd", "Pause/Resume", "LevelUp/Continue", "Quit/Stay",
                                 "Close",   "DayEnd/Next",  "Checkout/Leave"};
    // Ends well only on a look that finds no way out, so nineteen taps at most can come before it.
    // The wait ahead of each look lets the last window go and the next one come up.
    for (int taps = 0; taps < 20; ++taps)
    {
        test.Wait(1.2);
        // Of several ways out in reach, the first in the list is taken.
        const auto way = std::ranges::find_if(WaysOut, IsInReach);
        if (way == WaysOut.end())
            return;
        TapNamed(test, *way);
    }
    throw Failure("The windows never end");
}

void ExpectFreeControl(Playtest& test)
{
    // Time is checked before the wait, so it has to be running already when this is called.
    test.Expect(Time::Scale() == 1 && !GamePause::Pause(), "time runs");
    test.Wait(0.5);
    for (const char* name : {"Joystick", "UseButton", "MoveButton", "SettingsButton", "OffersButton"})
        test.Expect(IsInReach(name), "{} is back", name);
}

}
