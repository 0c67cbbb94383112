/*
 * Judges whether a tutorial goal can be done now, has to wait for something else, or has become
 * impossible. Advise picks the check for the goal; the checks read the services, the manager's
 * anchors and the two scene objects found on construction. TutorialGuide asks again every frame,
 * so an answer need only be right for the moment, and a detour of several parts is given one part
 * at a time.
 */
#include "ui/tutorial/guide/Adviser.h"

#include "characters/customers/NPCOrderQueue.h"
#include "economy/currency/GoldModule.h"
#include "economy/day/DaysAndTimeModule.h"
#include "economy/day/OpenCloseModule.h"
#include "economy/products/StoreProductConfigs.h"
#include "engine/injection/Container.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/controls/Button.h"
#include "floor/boxes/InteractableProductsBox.h"
#include "floor/checkout/BoxOfficeMiniGame.h"
#include "floor/checkout/BoxOfficeUI.h"
#include "floor/delivery/DeliveryModule.h"
#include "floor/racks/RacksModule.h"
#include "floor/states/GameplayStateMachine.h"
#include "floor/states/MiniGameState.h"
#include "ui/hud/DayNightSubscriber.h"
#include "ui/milestones/BackstageCurtain.h"
#include "ui/tutorial/TutorialManager.h"
#include "ui/windows/HudManager.h"
#include "ui/windows/UIManager.h"

namespace UI::Tutorial
{

// Both searches include switched-off nodes, as either object may be hidden at this moment. Later
// calls rely on both having been found.
Adviser::Adviser()
    : _counter(Scenes::FindFirst<BoxOfficeMiniGame>(Search::All)),
      _clock(Scenes::FindFirst<DayNightSubscriber>(Search::All))
{
}

Advice Adviser::Advise(TutorialGoal goal) const
{
    using enum TutorialGoal;
    using Anchor = TutorialPointType;
    // True gives Moot, which lets the step pass; false gives Proceed.
    const auto unless = [](bool isGone) { return isGone ? Advice::Moot() : Advice::Proceed(); };
    switch (goal)
    {
    case TakeBox:
        return unless(!IsThere(Anchor::InteractBox));
    case Shelve:
        return unless(!IsThere(Anchor::InteractStash));
    case OpenPriceTag:
        return unless(!IsThere(Anchor::PriceSetter) || IsNothingToPrice());
    // The price setter opens only at a tag.
    case MoveSlider:
    case ConfirmPrice:
        // An open price setter keeps these goals alive. If the last goods leave the shelf while it
        // is open, the first half is true but the second is false, so the answer is still Proceed.
        return unless((!IsThere(Anchor::PriceSetter) || IsNothingToPrice()) &&
                      !Service<HudManager>().IsIn("UIPriceSetterState"));
    case OpenStore:
        return Service<OpenCloseModule>().IsBlocked ? StartNewDay() : Advice::Proceed();
    case Serve:
        return unless(IsNothingToSell());
    // Its button shows only while an order is on its way.
    case SkipDelivery:
        return unless(!Service<DeliveryModule>().DeliveryInProgress.Value());
    default:
        return Advice::Proceed();
    }
}

// The first check that holds decides. Asked frame after frame, this leads from the register to the
// end-day button, then through the results, until DayFinished is false and the step may proceed.
Advice Adviser::StartNewDay() const
{
    if (!Service<DaysAndTimeModule>().DayFinished.Value())
        return Advice::Proceed();
    // The curtain falls over the screen between the days.
    if (BackstageCurtain::Instance().canvasGroup->alpha > 0)
        return Advice::Wait();
    if (Service<UIManager>().IsIn("UIEndDayResultState"))
        return Advice::Press(Scenes::FindNode("DayEnd/Next"), "NewDay");
    // While the player is at the register, its exit button is pointed at in place of the end-day
    // button.
    if (IsAtRegister())
        return Advice::Press(Service<HudManager>().BoxOfficeUI->buttonExit->node, "LeaveRegister");
    return Advice::Press(_clock->endDayButton->node, "EndDay");
}

// True only when every source of a sale has run dry. A customer in the queue counts as a source
// even if the shelves are bare. Money equal to the price is still enough: with a price of 50, a
// balance of 49 can give true, 50 cannot.
bool Adviser::IsNothingToSell() const
{
    const StoreProductStruct& goods = StoreProductConfigs::GetStoreProduct(TutorialProduct);
    const auto hasGoods = [](const Ref<InteractableProductsBox>& box) { return !box->IsEmpty(); };
    return IsNothingToPrice() && !_counter->NpcOrderQueue->HaveNpcInQueue() &&
           std::ranges::none_of(Service<DeliveryModule>().ProductBoxesInScene, hasGoods) &&
           !Service<DeliveryModule>().DeliveryInProgress.Value() &&
           Service<GoldModule>().GetSoftCurrency().Value() < goods.basicPrice();
}

bool Adviser::IsNothingToPrice()
{
    return !IsThere(TutorialPointType::InteractBox) && !Service<RacksModule>().HaveProductInRacksStashes();
}

bool Adviser::IsThere(TutorialPointType anchor)
{
    return bool(TutorialManager::Instance().GetTutorialPointer(anchor));
}

bool Adviser::IsAtRegister()
{
    return Service<GameplayStateMachine>().IsIn<MiniGameState>();
}

bool Adviser::IsMoving()
{
    return Service<HudManager>().IsIn("UIMoveState");
}

// The shop is a state of UIManager, whereas IsMoving asks HudManager; a state's name means
// something only to the manager that owns it.
bool Adviser::IsInShop()
{
    return Service<UIManager>().IsIn("UIShopState");
}

// The guide reads this to place its tip lower when the button is there.
bool Adviser::IsEndDayShown() const
{
    return _clock->endDayButton->IsUsable();
}

}
