/*
 * Holds three scenarios that run the store through the game's own controls. Career trades by day,
 * then buys licences and restocks, and compares the books before each day ends. The staff scenario
 * enters a prepared store, orders goods and watches the employees do the rest. Resume only
 * launches and reports, and the career starts with the same steps, so that its books open on a
 * store that is fully loaded.
 */
#include "economy/day/CounterModule.h"
#include "economy/day/DaysAndTimeModule.h"
#include "economy/level/LevelModule.h"
#include "economy/licenses/LicenseModule.h"
#include "economy/products/StoreProductConfigs.h"
#include "engine/injection/Container.h"
#include "engine/scene/Scenes.h"
#include "floor/checkout/BoxOfficeMiniGame.h"
#include "floor/delivery/DeliveryModule.h"
#include "floor/racks/InteractableStash.h"
#include "playtest/harness/Footprint.h"
#include "playtest/harness/Scenario.h"
#include "playtest/velmora/Books.h"
#include "playtest/velmora/Elbowroom.h"
#include "playtest/velmora/Entrance.h"
#include "playtest/velmora/RegisterChores.h"
#include "playtest/velmora/SavedStore.h"
#include "playtest/velmora/Shopkeeper.h"
#include "playtest/velmora/WindowChores.h"

#include <set>

namespace playtest::velmora
{
namespace
{

/// A little more than a day sells.
constexpr int WantedUnits = 55;
/// Never spent on licences: enough for a rack and the goods.
constexpr int Reserve = 400;
const Decimal Markup(1.2);

bool Owns(std::string_view licenseId)
{
    return Service<LicenseModule>().LicenseIsBuyedById(licenseId);
}

// A box is planned for each empty shelf, so this is also the number of boxes of that storage type
// that can be ordered.
int EmptyShelves(StorageType type)
{
    return int(std::ranges::count_if(Scenes::FindAll<InteractableStash>(), [type](const auto& shelf) {
        return shelf->IsEmpty() && shelf->StorageType == type;
    }));
}

/// Of what the shop offers, the dearest first.
std::vector<StoreProductStruct> OnOffer(StoreProductStruct::ProductType type)
{
    std::vector<StoreProductStruct> offered = StoreProductConfigs::StoreProducts();
    std::erase_if(offered,
                  [type](const auto& each) { return each.productType != type || !Owns(each.licenseIdForUnlock); });
    // The id settles equal prices, so the order is the same in every run.
    std::ranges::sort(offered, std::greater(), [](const auto& each) { return std::tie(each._editorPrice, each.id); });
    return offered;
}

/// A sensible shopkeeper, who trades by day and invests and restocks in the evening.
class Career
{
public:
    // The books open here, so a Career must be created after the store has loaded and before
    // anything is spent.
    explicit Career(Playtest& test) : _test(test), _bot(test), _books(test) {}

    void Play(int days)
    {
        Restock();
        for (int day = 1; day <= days; ++day)
        {
            Trade();
            const int income = Service<CounterModule>().InDayCounter.IncomeMoney;
            const std::string bought = BuyLicenses();
            // Nothing is ordered after the last day, as no trading follows that could sell it.
            if (day < days)
                Restock();
            _books.Audit();
            _test.Say(fmt::format("Day {}: level {}, income {}, money {}, {} sales so far.{}", day,
                                  Service<LevelModule>().GetBrolickLevel(), income, Books::Money(), SalesSoFar(),
                                  bought));
            DismissPopUps(_test);
            EndDay(_test);
            _test.Say(Footprint::Now().Text());
        }
    }

private:
    // Runs one day until it is over and the last customer has left. A store that was loaded after
    // closing time has nothing left to trade, so it returns at once.
    void Trade()
    {
        const auto& days = Service<DaysAndTimeModule>();
        if (days.DayFinished.Value())
            return;
        const double latest = _test.Seconds() + 400;
        OpenForBusiness(_test, _bot);
        // With a cashier employed the bot stays away from the register and only waits for the day
        // to pass.
        const bool serves = !Owns("NPC_Cashier");
        if (serves)
            StepBehindRegister(_test, _bot);
        // Customers may still be inside when the day finishes, so both conditions are needed; the
        // deadline of 400 seconds ends a run in which somebody never leaves.
        while (!days.DayFinished.Value() || AreCustomersAbout())
        {
            _test.Expect(_test.Seconds() < latest, "the last customer leaves");
            if (WaitForCustomer(_test, 0.5) && serves)
                ServeCustomer(_test);
            _test.Wait(0.1);
        }
        if (serves)
            LeaveRegister(_test);
    }

    /// In the order of their levels.
    std::string BuyLicenses()
    {
        // Buys licences until the first one that is out of reach, and returns their ids for the
        // daily report, each after a space.
        std::vector<LicenseItem> wanted = Service<LicenseModule>().GetLicenseItems();
        std::ranges::sort(wanted, {},
                          [](const auto& each) { return std::tie(each.levelForAvailable, each.editorPrice); });
        std::string bought;
        for (const LicenseItem& license : wanted)
        {
            if (license.id.starts_with("Skin_") || Owns(license.id))
                continue;
            // Stops instead of skipping ahead, so money is saved for the next licence in line.
            // With 1000 in hand, a price of 600 still passes and 601 does not.
            if (license.levelForAvailable > Service<LevelModule>().GetBrolickLevel() ||
                license.BasicPrice() + Reserve > Books::Money())
                break;
            _bot.OpenShop();
            BuyLicense(_test, license.id);
            CloseWindow(_test);
            bought += " " + license.id;
        }
        return bought;
    }

    // Buys the dearest rack that suits the goods and leaves more than 100 over, then stops. With
    // 500 in hand a rack may cost 399 but not 400. If none fits, nothing is bought.
    void BuyRackFor(const StoreProductStruct& goods)
    {
        for (const StoreProductStruct& rack : OnOffer(StoreProductStruct::ProductType::RackGroup))
            if (rack.StorageType == goods.StorageType && rack.basicPrice() + 100 < Books::Money())
                return void(_bot.BuyRack(rack.id));
    }

    /// First sets up and shelves what lies about, as boxes left by an earlier day; then orders for what the shelves
    /// lack.
    void Restock()
    {
        constexpr int MostBoxesOfAKind = 3;
        for (const std::string& rackId : Shopkeeper::LyingAbout(StoreProductStruct::ProductType::RackGroup))
        {
            _bot.Unpack(rackId);
            _bot.PlaceRack();
        }
        // Leftover goods go on the shelves first, so that the counts below see them and do not
        // order them again.
        Shelve();
        const auto offered = OnOffer(StoreProductStruct::ProductType::Default);
        // Only the dearest goods get a new rack, and only when no shelf of their type is empty.
        if (EmptyShelves(offered.front().StorageType) == 0)
            BuyRackFor(offered.front());

        // Boxes in the cart do not fill a shelf yet, so the shelves meant for them are counted
        // here by type. Money is tracked the same way in left, since nothing is paid until the
        // end.
        std::map<StorageType, int> claimed;
        int missing = WantedUnits - Books::UnitsOnShelves();
        bool ordered = false;
        _bot.OpenShop();
        Decimal left = Books::Money();
        for (const StoreProductStruct& goods : offered)
        {
            // The smallest of four limits. With 55 units missing and 12 in a box, rounding up
            // gives 5 boxes, but the cap allows 3; these bring 36 units and leave 19 for the next
            // goods. A full shelf type, no money or no need gives 0 or less, and the goods are
            // skipped.
            const int boxes = std::min({MostBoxesOfAKind, (missing + goods.countOnStack - 1) / goods.countOnStack,
                                        EmptyShelves(goods.StorageType) - claimed[goods.StorageType],
                                        (left / goods.basicPrice()).ToInt()});
            if (boxes <= 0)
                continue;
            AddToCart(_test, goods.id, boxes);
            ordered = true;
            claimed[goods.StorageType] += boxes;
            missing -= boxes * goods.countOnStack;
            left -= goods.basicPrice() * boxes;
        }
        if (ordered)
            PayForCart(_test);
        CloseWindow(_test);
        Shelve();
    }

    /// Every box of goods that has come or lies about, as far as the shelves have room.
    void Shelve()
    {
        // An employed merchandiser does the shelving, so the bot neither waits for deliveries nor
        // sets prices.
        if (Owns("NPC_Merchandiser"))
            return;
        // Has to come first, or boxes still on their way would be missing from the list below.
        _bot.WaitForDeliveries();
        for (const std::string& id : Shopkeeper::LyingAbout(StoreProductStruct::ProductType::Default))
        {
            _bot.Stock(id);
            // The price is set once for each product, and only when a shelf holds it. The
            // insertion is tried last, so goods that found no room are not marked as priced and
            // get their turn another time. A basic price of 5 becomes 6.
            if (_bot.ShelfHolding(id) && _priced.insert(id).second)
                _bot.SetPrice(id, (StoreProductConfigs::GetStoreProduct(id).basicPrice() * Markup).Round(1));
        }
    }

    Playtest& _test;
    Shopkeeper _bot;
    Books _books;
    std::set<std::string> _priced;
};

void Resume(Playtest& test)
{
    Launch(test);
    EnterOffline(test);
    WaitForFloor(test);
    ReportProgress(test);
}

void PlayCareer(Playtest& test)
{
    Resume(test);
    Career(test).Play(test.options.days);
    ReportProgress(test);
}

// Both employees are licensed from the start, so the bot only orders, watches and finally checks
// the results.
void PlayStaff(Playtest& test)
{
    SavedStore store{.level = 9, .licenses = {"NPC_Cashier", "NPC_Merchandiser"}};
    store.AddRack("rackShelvingBig").AddRack("rackDrinksSmall", {"product1"}).Enter(test);
    Shopkeeper bot(test);
    // Opened after the store is entered and before the first order, so that both orders are
    // booked.
    Books books(test);
    const Elbowroom elbowroom(test);
    bot.FlipSign();
    bot.Order("product25", 2);
    bot.Order("product2", 2);

    const auto& delivery = Service<DeliveryModule>();
    // Walks to a viewpoint and keeps facing the employee until the moment comes, then takes a
    // picture. The moment is tested before each frame, so a short one is not missed, and pop-ups
    // are closed after each. It fails after 120 seconds.
    const auto watch = [&](std::string_view name, const char* whom, Vec3 from, const std::function<bool()>& moment) {
        bot.WalkTo(from);
        for (const double latest = test.Seconds() + 120; !moment(); DismissPopUps(test))
        {
            test.Expect(test.Seconds() < latest, "to see {}", name);
            bot.LookAt(Scenes::FindNode(whom)->Position() + Axis::Up);
            test.Step();
        }
        test.Shot(name);
    };
    // Being taken is not enough: the box must also be past z = 3.5 before the picture is taken.
    const auto isCarried = [&](const auto& box) { return box->IsTaken && box->node->Position().z > 3.5f; };
    watch("carrying", "NPC_Merchandiser", {-3.5f, 0, 5.5f},
          [&] { return std::ranges::any_of(delivery.ProductBoxesInScene, isCarried); });
    watch("shelving", "NPC_Merchandiser", {-4.2f, 0, 5.8f}, [&] {
        // A count of exactly 5 catches a box while it is being emptied.
        return std::ranges::any_of(delivery.ProductBoxesInScene, [](const auto& box) { return box->Count() == 5; });
    });
    // Walks into him as he works, and is stopped by his body.
    const Node& merchandiser = *Scenes::FindNode("NPC_Merchandiser");
    // The heading is worked out anew in each of the 90 frames, as the merchandiser moves while he
    // is followed.
    for (int frame = 0; frame < 90; ++frame, test.Step())
        bot.thumbs.Push(Walker::HeadingTo(Flat(merchandiser.Position())));
    // Without this the last push would stay in force.
    bot.thumbs.Rest();
    watch("cashier", "NPC_Cashier", {1.2f, 0, 1.9f},
          [] { return Counter().SaleStage() == BoxOfficeMiniGame::Stage::PaymentOffered; });
    // Out of everybody's way for the rest of the day: by the door he holds up those who pass him both ways, and by the
    // delivered boxes the merchandiser, who must come within 0.15 m of them.
    bot.WalkTo({5, 0, 10});

    // Pop-ups are closed within the condition, so that they cannot hold up the day. It takes all
    // three: the day over, the customers gone and each box emptied and cleared away.
    test.Until(
        "the day's work is done",
        [&] {
            DismissPopUps(test);
            return Service<DaysAndTimeModule>().DayFinished.Value() && !AreCustomersAbout() &&
                   delivery.ProductBoxesInScene.IsEmpty();
        },
        300);
    test.Expect(SalesSoFar() >= 8, "the cashier serves all day, not {} customers", SalesSoFar());
    // Compared only now, when trading and shelving have ended, and before the day is closed.
    books.Audit();
    elbowroom.Check();
    EndDay(test);
    ReportProgress(test);
}

const Scenario career("career", "Runs a store from its first day, and audits goods and money every evening",
                      PlayCareer);
const Scenario resume("resume", "Only starts the game on the data folder, as far as free control", Resume);
const Scenario staff("staff", "Only orders, and leaves a day to the cashier and the merchandiser", PlayStaff);

}
}
