/*
 * Extends the books to money and goods that change through a player's free actions. Inspect runs
 * after every frame: it first enters what can be observed directly, then tries to explain a
 * remaining difference by a skipped delivery or an ad, and only then audits. Handlers set up in
 * the constructor remember what will be out of reach once an object is sold or a delivery has
 * come.
 */
#include "playtest/velmora/Auditor.h"

#include "app/config/GameConfig.h"
#include "economy/customization/CustomizationConfigurationSO.h"
#include "economy/quests/DailyQuestModule.h"
#include "engine/injection/Container.h"
#include "engine/scene/Scenes.h"
#include "floor/checkout/BoxOfficeMiniGame.h"
#include "floor/checkout/BoxOfficeUI.h"
#include "floor/checkout/CashUI.h"
#include "floor/delivery/DeliveryModule.h"
#include "floor/placement/ObjectPlaceable.h"
#include "floor/placement/ObjectPlacerController.h"
#include "floor/racks/InteractableStash.h"
#include "playtest/velmora/RegisterChores.h"
#include "ui/offers/AdsDonateHandler.h"
#include "ui/windows/HudManager.h"

namespace playtest::velmora
{

// Counts a box on the object itself and the shelves anywhere below it; an object with neither
// gives 0.
static int UnitsIn(Node& object)
{
    const Ref<InteractableProductsBox> box = object.Get<InteractableProductsBox>();
    int units = box ? box->Count() : 0;
    for (const Ref<InteractableStash>& shelf : object.GetAllInTree<InteractableStash>())
        units += shelf->GetCountProductInStash();
    return units;
}

Auditor::Auditor(Playtest& test) : Books(test)
{
    // Rewards claimed earlier are already in the opening balance and must not be entered again.
    for (const std::shared_ptr<Quest>& quest : Service<DailyQuestModule>().GetActiveQuests())
        if (quest->IsClaimed)
            _claimed.insert(quest);
    Service<DeliveryModule>().OnDelivered.Subscribe(this, [this] {
        FollowSkip(); // It may have been paid for in this very frame.
        // Set only after the check above, so that a skip just paid for uses up the old permission
        // and leaves the new one for the next delivery.
        _maySkip = true;
    });
    Service<ObjectPlacerController>().OnObjectPlaceState.Subscribe(this, [this](bool isMoving) {
        if (isMoving)
            _moved.object = Service<ObjectPlacerController>().CurrentPlaceableObject;
        // Price and units are noted while the object exists, since neither can be asked once it is
        // sold.
        if (_moved.object)
            _moved = {_moved.object, _moved.object->GetRackPrice().ToInt(), UnitsIn(*_moved.object->node)};
    });
    _name = CustomizationConfigurationSO::Instance().customizationName.Name.Value();
}

void Auditor::Inspect()
{
    constexpr int FramesPerCount = 120;
    FollowMoved();
    FollowQuests();
    FollowName();
    FollowSkip();
    FollowOffer();
    AuditMoney();
    // Stock is counted only on every 120th frame, as that searches the scene; money is compared
    // each time.
    if (++_frames % FramesPerCount == 0)
        AuditStock();
}

Decimal Auditor::ChangeTooMuch() const
{
    const Decimal given = Service<HudManager>().BoxOfficeUI->cashInputPanel->ChangeGiven();
    const Decimal received = Counter().GetCurrentCurrentCashForProducts();
    if (!IsAtRegister() || received == 0)
        return 0;
    // With a bill of 7.50, 10 received and 3 given, 0.50 is too much, if the configured maximum
    // allows it. Too little change counts as 0.
    return std::clamp<Decimal>(given - (received - Bill()), 0, Service<GameConfig>().DataSO().MaxExtraChange);
}

// While the object is still being placed, nothing happens. If it was put down it lives on and is
// forgotten; if it is gone it was sold, and its price and contents are entered. With nothing
// followed both are 0, so the entries change nothing.
void Auditor::FollowMoved()
{
    if (_moved.object && Service<ObjectPlacerController>().CurrentPlaceableObject)
        return;
    const Moved last = std::exchange(_moved, {});
    if (last.object)
        return;
    Enter(last.price);
    WriteOff(last.units);
}

void Auditor::FollowQuests()
{
    for (const std::shared_ptr<Quest>& quest : Service<DailyQuestModule>().GetActiveQuests())
        if (quest->IsClaimed && _claimed.insert(quest).second)
            Enter(quest->MoneyReward);
}

void Auditor::FollowName()
{
    const CustomizationName& sign = CustomizationConfigurationSO::Instance().customizationName;
    if (std::exchange(_name, sign.Name.Value()) != sign.Name.Value())
        Enter(-sign.nameSaveCost);
}

void Auditor::FollowSkip()
{
    const Decimal cost = Service<GameConfig>().DataSO().deliverySkipCostMoney;
    // The exchange stands last, so the permission is spent only when the amount and the pending
    // deliveries fit too.
    if (Surplus() == -cost && !Service<DeliveryModule>().DeliveryList.IsEmpty() && std::exchange(_maySkip, false))
        Enter(-cost);
}

void Auditor::FollowOffer()
{
    // Remembered from frame to frame, because the card may have closed by the time the reward
    // arrives.
    _hasWatchedAd |= bool(Scenes::FindNode("AdCard"));
    if (Surplus() == 0)
        return;
    for (const AdsDonateItem& offer : AdsDonateHandler().AdsDonateItems)
        if (Surplus() == offer.softCurrencyReward && std::exchange(_hasWatchedAd, false))
            Enter(offer.softCurrencyReward);
}

}
