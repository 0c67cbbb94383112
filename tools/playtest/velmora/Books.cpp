/*
 * Keeps a second account of money and goods and compares it with the game's own state. The
 * constructor takes the opening figures and then subscribes to orders, licences and the register,
 * so later changes arrive as events. A sale takes two steps: NoteBill totals the products when
 * money is given, and NoteSale books that total when the sale ends.
 */
#include "playtest/velmora/Books.h"

#include "economy/currency/GoldModule.h"
#include "economy/licenses/LicenseModule.h"
#include "engine/injection/Container.h"
#include "engine/scene/Scenes.h"
#include "floor/checkout/BasketProducts.h"
#include "floor/checkout/BoxOfficeMiniGame.h"
#include "floor/delivery/DeliveryModule.h"
#include "floor/products/StoreProductObject.h"
#include "floor/racks/InteractableStash.h"
#include "playtest/velmora/RegisterChores.h"

namespace playtest::velmora
{

static int UnitsIn(const DeliveryModule::DeliveryProductData& order)
{
    // A rack holds no goods, so it counts as 0; 2 boxes of 12 count as 24.
    return order.productStruct.rackPrefab.empty() ? order.count * order.productStruct.countOnStack : 0;
}

Books::Books(Playtest& test) : _test(test), _balance(Money()), _units(CountUnits())
{
    Service<DeliveryModule>().DeliveryList.OnAdded.Subscribe(
        this, [this](const DeliveryModule::DeliveryProductData& order) {
            _balance -= order.productStruct.basicPrice() * order.count;
            _units += UnitsIn(order);
        });
    Service<LicenseModule>().OnBuy.Subscribe(
        this, [this](const std::string& id) { _balance -= Service<LicenseModule>().GetLicenseItem(id).BasicPrice(); });
    Counter().GiveMoney.Subscribe(this, &Books::NoteBill);
    Counter().EndMiniGame.Subscribe(this, &Books::NoteSale);
}

void Books::NoteBill()
{
    for (const Ref<StoreProductObject>& product : Counter().CurrentStashProducts)
    {
        _billTotal += product->Price;
        ++_billUnits;
    }
}

void Books::NoteSale()
{
    // Must run before the total is cleared, since ChangeTooMuch may read the bill. A bill of 12.60
    // with 0.50 too much change brings in 12.10, booked as the whole number 12.
    _balance += (Bill() - ChangeTooMuch()).ToInt();
    _billTotal = 0;
    _units -= std::exchange(_billUnits, 0);
}

Decimal Books::Money()
{
    return Service<GoldModule>().GetSoftCurrency().Value();
}

int Books::UnitsOnShelves()
{
    int units = 0;
    for (const auto& shelf : Scenes::FindAll<InteractableStash>(Search::All))
        units += shelf->GetCountProductInStash();
    return units;
}

int Books::UnitsInStore()
{
    int units = UnitsOnShelves();
    for (const auto& box : Service<DeliveryModule>().ProductBoxesInScene)
        units += box->Count();
    return units;
}

// Adds up places that do not overlap: shelves, boxes, pending orders, baskets and the register. A
// unit that moves from one to the next leaves the sum unchanged.
int Books::CountUnits()
{
    int units = UnitsInStore();
    for (const auto& order : Service<DeliveryModule>().DeliveryList)
        units += UnitsIn(order);
    for (const auto& basket : Scenes::FindAll<BasketProducts>(Search::All))
        units += basket->Count();
    // Products about to be destroyed may still hang in the tree, and would be counted after their
    // sale.
    for (const auto& product : Counter().node->GetAllInTree<StoreProductObject>())
        units += !product->node->IsDoomed();
    return units;
}

void Books::AuditStock() const
{
    _test.Expect(CountUnits() == _units, "{} unsold units, not {}", _units, CountUnits());
}

void Books::AuditMoney() const
{
    _test.Expect(Money() == _balance, "a balance of {}, not {}", _balance, Money());
}

void Books::Audit() const
{
    AuditStock();
    AuditMoney();
}

}
