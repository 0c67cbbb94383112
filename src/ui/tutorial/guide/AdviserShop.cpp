/*
 * Judges the goals that cost money: ordering goods, skipping a delivery and buying a license.
 * Order and BuyLicense first rule out what is done or cannot be paid for, then ask OpenPage for an
 * obstacle. OpenPage asks OpenShop in turn, so the player is led into the shop, then to the tab,
 * and only then to the goal itself.
 */
#include "app/config/GameConfig.h"
#include "economy/currency/GoldModule.h"
#include "economy/delivery/BuyListModule.h"
#include "engine/injection/Container.h"
#include "engine/widgets/controls/Button.h"
#include "floor/delivery/DeliveryModule.h"
#include "ui/licenses/UILicenseItemTemplate.h"
#include "ui/shop/BuyListViewer.h"
#include "ui/shop/UIShop.h"
#include "ui/shop/UIShopProductTemplate.h"
#include "ui/tutorial/guide/Adviser.h"

namespace UI::Tutorial
{

// A price equal to the balance can be paid: with 100 in hand, 100 passes and 101 does not.
static bool CanAfford(Decimal price)
{
    return Service<GoldModule>().GetSoftCurrency().Value() >= price;
}

static bool IsDelivering()
{
    return Service<DeliveryModule>().DeliveryInProgress.Value();
}

Adviser::Obstacle Adviser::OpenShop() const
{
    if (IsInShop())
        return std::nullopt;
    return OnFloor(Advice::GoTo(AnchorOf(TutorialPointType::DeliveryShop), "Terminal"));
}

Adviser::Obstacle Adviser::OpenPage(std::string_view alias, std::string tip) const
{
    if (const Obstacle closed = OpenShop())
        return closed;
    // The alias must name an existing tab, as the result is dereferenced at once.
    const Window& page = *_shop->GetWindowByAlies(alias);
    return page.windowObject->IsActive() ? Obstacle() : Advice::Press(page.openButton->node, std::move(tip));
}

// Serves every goal of an order, so that a later one can fall back on the earlier ones. Any goal
// besides OrderTab and AddToCart is treated as paying.
Advice Adviser::Order(TutorialGoal goal) const
{
    const auto& cart = Service<BuyListModule>();
    const bool isCartEmpty = cart.BuyList.IsEmpty();
    if (IsDelivering() || !CanAfford(_firstCard->Product().basicPrice()))
        return Advice::Moot();

    const Obstacle page = OpenPage("Shop", "OrderTab");
    // The tab goal is met once the page is open. Until then OpenShop's advice wins outside the
    // shop, and inside it the step proceeds.
    if (goal == TutorialGoal::OrderTab)
        return page ? OpenShop().value_or(Advice::Proceed("OrderTab")) : Advice::Moot();
    // Asked before the page, so goods in the cart end this goal even when the shop is closed.
    if (goal == TutorialGoal::AddToCart && !isCartEmpty)
        return Advice::Moot();
    if (page)
        return *page;
    // Only paying gets here with goods in the cart. With a balance of 100 and a total of 120 the
    // cart is to be cleared; the next call finds it empty and goes on to AddToCart.
    if (!isCartEmpty)
        return CanAfford(cart.TotalPrice()) ? Advice::Proceed("Pay")
                                            : Advice::Press(_cart->clearButton->node, "ClearCart");
    // Active itself but not in the hierarchy means that a parent is hidden, so the goods section
    // has to be opened first.
    if (_firstCard->node->IsActive() && !_firstCard->node->IsActiveInHierarchy())
        return Advice::Press(_shop->node->Find("Shop/Goods"), "GoodsTab");
    return goal == TutorialGoal::AddToCart ? Advice::Proceed("AddToCart")
                                           : Advice::Press(_firstCard->GetCollectToListButton()->node, "AddToCart");
}

Advice Adviser::SkipDelivery() const
{
    return IsDelivering() && CanAfford(Service<GameConfig>().DataSO().deliverySkipCostMoney) ? OnFloor()
                                                                                             : Advice::Moot();
}

Advice Adviser::BuyLicense(TutorialGoal goal) const
{
    const auto offer =
        std::ranges::find_if(_licenses, [](const auto& row) { return row->GetBuyButton()->interactable; });
    const bool ownsOne = std::ranges::any_of(_licenses, [](const auto& row) { return row->IsHave.Value(); });
    // The end check must stay ahead of the price, which dereferences the offer. One license owned
    // is enough to meet the goal.
    if (ownsOne || offer == _licenses.end() || !CanAfford((*offer)->LicenseItem.BasicPrice()))
        return Advice::Moot();

    const Obstacle page = OpenPage("Licenses", "LicenseTab");
    if (goal == TutorialGoal::LicenseTab)
        return page ? OpenShop().value_or(Advice::Proceed("LicenseTab")) : Advice::Moot();
    return page.value_or(Advice::Proceed("BuyLicense"));
}

}
