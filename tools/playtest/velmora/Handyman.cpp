/*
 * Plays the store from whatever state it is in, by deciding afresh on each call of DoWhatIsNeeded.
 * The tutorial comes first, then a sale at the register, then clear hands and windows, and after
 * that either trading or restocking. The decisions rest on the money, shelves, boxes and
 * deliveries of the running game, so a step may end early and leave the rest to the next call.
 * Meddle adds a random act, which the later steps have to cope with.
 */
#include "playtest/velmora/Handyman.h"

#include "app/pause/GamePause.h"
#include "economy/licenses/LicenseModule.h"
#include "economy/products/StoreProductConfigs.h"
#include "engine/injection/Container.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/controls/Button.h"
#include "floor/checkout/BoxOfficeMiniGame.h"
#include "floor/delivery/DeliveryModule.h"
#include "floor/interaction/InteractionSystemController.h"
#include "floor/placement/ObjectPlaceable.h"
#include "floor/racks/InteractablePriceUI.h"
#include "floor/selection/ResponsiveSelectableObject.h"
#include "playtest/velmora/Books.h"
#include "playtest/velmora/Entrance.h"
#include "playtest/velmora/RegisterChores.h"
#include "playtest/velmora/WindowChores.h"
#include "ui/offers/AdsDonateTemplate.h"
#include "ui/tutorial/TutorialModule.h"

namespace playtest::velmora
{
namespace
{

const std::string Cereal = "product25", Shelving = "rackShelvingSmall";

template <class T>
Ref<Node> AnyOf(Playtest& test)
{
    // The scene must hold at least one T.
    const auto all = Scenes::FindAll<T>();
    return all.at(test.random.Below(0, int(all.size())))->node;
}

}

void Handyman::DoWhatIsNeeded()
{
    if (!Service<TutorialModule>().IsTutorialFinished && !GamePause::Pause())
        return void(Follow());
    if (IsAtRegister() && Counter().SaleStage() != BoxOfficeMiniGame::Stage::Empty && !GamePause::Pause())
        return ServeCustomer(_test);
    GetFree();
    // A sale under way is finished even when the shelves are bare; restocking waits until the
    // register is empty.
    if (Books::UnitsOnShelves() > 0 || Counter().SaleStage() != BoxOfficeMiniGame::Stage::Empty)
        Trade();
    else
        Restock();
}

void Handyman::GetFree()
{
    if (!Service<InteractionSystemController>().AcceptsInput() || !IsInReach("SettingsButton"))
        LeaveEverything(_test);
    PlaceRack();
    if (Held())
        PutAwayHeld();
}

void Handyman::PutAwayHeld()
{
    // A boxed rack is opened, given a moment to come out, and placed.
    if (!Held()->Product().rackPrefab.empty())
        return thumbs.Tap(Actions::Open), _test.Wait(1), PlaceRack();
    // Goods go on a shelf; the box is binned if Shelve returns true, and otherwise put aside.
    Shelve() ? Bin() : PutAside();
}

void Handyman::Trade()
{
    if (!AreCustomersAbout())
        OpenForBusiness(_test, *this);
    // With a cashier at the register there is nobody to serve by hand, so time just passes.
    if (Service<LicenseModule>().LicenseIsBuyedById("NPC_Cashier") && Counter().HaveSeller)
        return _test.Wait(3);
    // The shortest way may be barred by the queue, which the way-finding does not know of.
    if (_test.random.Value() < 0.25f)
        WalkTo({_test.random.Between(-7, 7), 0, 6});
    StepBehindRegister(_test, *this);
    while (WaitForCustomer(_test, 15))
        ServeCustomer(_test);
}

void Handyman::Restock()
{
    const std::string& wanted = ShelfWithRoomFor(Cereal) ? Cereal : Shelving;
    if (BoxesOf(wanted).empty())
        return Buy(wanted);
    // The box ends up in the hands, and GetFree does the rest through PutAwayHeld: goods are
    // shelved, a rack is placed.
    Fetch(BoxesOf(wanted).front());
    GetFree();
}

void Handyman::Buy(const std::string& productId)
{
    // An order on its way is waited for, so that the same thing is not bought twice.
    if (!Service<DeliveryModule>().DeliveryList.IsEmpty())
        return WaitForDeliveries();
    if (Books::Money() < StoreProductConfigs::GetStoreProduct(productId).basicPrice())
        return WatchOffer();
    OpenWindow(_test, "ShopButton", "UIShopState");
    OpenShopPage(_test, "Shop");
    // Whatever an earlier visit left in the cart would be paid for too.
    EmptyCart(_test);
    AddToCart(_test, productId);
    PayForCart(_test);
    CloseWindow(_test);
}

void Handyman::WatchOffer()
{
    TapNamed(_test, "OffersButton");
    _test.Wait(1);
    Hands(_test).Tap(*AnyOf<AdsDonateTemplate>(_test)->Require<AdsDonateTemplate>().selectButton->widget);
    _test.Wait(7);
    LeaveEverything(_test);
}

void Handyman::Meddle()
{
    if (!Service<InteractionSystemController>().AcceptsInput())
        LeaveEverything(_test);
    const auto act = [this](Ref<Node> target, const Action& action) {
        Select(target);
        thumbs.Tap(action);
    };
    // Draws 0 to 8: cases 0 to 6 have one chance in nine each, and the default, with 7 and 8, has
    // two.
    switch (_test.random.Below(0, 9))
    {
    case 0:
        return act(AnyOf<ObjectPlaceable>(_test)->GetInTree<ResponsiveSelectableObject>()->node, Actions::Move);
    case 1:
        return act(AnyOf<InteractablePriceUI>(_test), Actions::Use);
    case 2:
        return act(AnyOf<NavAgent>(_test), Actions::Use);
    case 3:
        return Order(_test.random.Value() < 0.8f ? Cereal : Shelving, _test.random.Below(1, 4));
    case 4:
        return Clamber();
    case 5:
        return act(AnyOf<InteractableBox>(_test), Actions::Use);
    case 6:
        return WatchOffer();
    default:
        return act(AnyOf<ResponsiveSelectableObject>(_test), Actions::Use);
    }
}

/// Runs and jumps straight at whatever is in the way.
void Handyman::Clamber()
{
    const Vec3 heading = Euler(0, _test.random.Between(0, 360), 0) * Axis::Forward;
    for (int jump = 0; jump < 12; ++jump)
    {
        thumbs.Push(heading);
        Hands(_test).Press(Key::Space, 0.5);
    }
}

}
