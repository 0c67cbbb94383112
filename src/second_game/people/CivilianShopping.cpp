/*
 * Carries a customer from choosing a product to leaving the till. TryToShop picks a product,
 * arrival leads to TakeProduct, and GrabIt then chooses another or calls FinishShopping, which
 * sends a customer with goods to the till, or running if it is a thief. target is in turn the
 * product, the till's customer point or an escape point, so the shelf lookups accept a target that
 * is no product.
 */
#include "engine/physics/Physics.h"
#include "second_game/game/AdvancedGameManager.h"
#include "second_game/game/AudioManager.h"
#include "second_game/people/CashRegister.h"
#include "second_game/people/CityPointsManager.h"
#include "second_game/people/CivilianController.h"
#include "second_game/shop/ArrayableArea.h"
#include "second_game/shop/FloorScript.h"
#include "second_game/shop/InventoryManager.h"
#include "second_game/shop/PlacablePoint.h"
#include "second_game/shop/SellableObject.h"

namespace Quendal
{

namespace
{
std::vector<Ref<SellableObject>> AffordableProducts(const Node& customer, float within = Physics::Unlimited)
{
    auto products = Inventory().Placed<SellableObject>();
    std::erase_if(products, [&](const Ref<SellableObject>& product) {
        return !product->IsAffordable() || product->node->DistanceTo(customer) >= within;
    });
    return products;
}
}

bool CivilianController::TryToShop()
{
    const auto products = AffordableProducts(*node);
    // Without a till nobody starts shopping, not even a thief.
    if (!CashRegister::NearestTo(*node) || products.empty() || Random::Int(0, 99) > Game().NPCShoppingPercentageRate ||
        !Game().isShopOpen)
        return false;
    Choose(products);
    return true;
}

void CivilianController::Choose(const std::vector<Ref<SellableObject>>& products)
{
    target = Random::Pick(products)->node;
    currentStatus = Status::isShopping;
    GoToTarget(false);
}

Ref<PlacablePoint> CivilianController::ShelfOfChoice() const
{
    const Ref<SellableObject> product = target ? target->Get<SellableObject>() : nullptr;
    return product ? product->putPoint : nullptr;
}

Ref<SellableObject> CivilianController::WantedProduct() const
{
    const Ref<SellableObject> product = target ? target->Get<SellableObject>() : nullptr;
    return product && product->putPoint && product->isAvailable ? product : nullptr;
}

void CivilianController::TakeProduct()
{
    // Arrive has just found the product there, so it can be dereferenced.
    SellableObject& product = *WantedProduct();
    PlacablePoint& slot = *product.putPoint;
    myBasket.push_back(product);
    slot.Area().RemoveItem(slot.ID);
    // The choice reserves nothing; this flag is what makes a second customer heading for the same
    // product find none on arrival.
    product.isAvailable = false;
    slot.Floor->CheckPriceOnTag();
    // Carried hidden as a child of the customer until the till puts it on the counter and shows it
    // again.
    product.node->SetActive(false).SetParent(node);
    GrabIt();
}

Routine CivilianController::GrabIt()
{
    isGrabbing = true;
    agent->isStopped = true;
    animator->SetTrigger("Grab");
    co_await Seconds(2);
    isGrabbing = false;

    // Looked up after the wait, as the till may have changed. With four counter points, a basket
    // of three may still grow, while one of four goes to pay.
    const Ref<CashRegister> till = CashRegister::NearestTo(*node);
    const auto products = AffordableProducts(*node, 30);
    const bool hasRoom = till && myBasket.size() < till->pointsToPutProducts.size();
    if (hasRoom && !products.empty() && Random::Int(0, 1) == 0 && Game().isShopOpen)
        Choose(products);
    else
        FinishShopping();
}

void CivilianController::FinishShopping()
{
    const Ref<CashRegister> till = CashRegister::NearestTo(*node);
    if (till && !myBasket.empty())
        GoToQueueForPayment(*till);
    else
        GoAfterShopping();
}

void CivilianController::GoToQueueForPayment(CashRegister& till)
{
    // A thief runs to a random stroll point at 2.5 to 3.5 instead of 1.1 to 1.2; on getting there
    // it drops the basket unpaid.
    target = isThief ? CityPointsManager::Instance().GetRandomTargetPoint() : till.pointCustomersCome;
    currentStatus = isThief ? Status::IsEscaping : Status::isInQueue;
    GoToTarget(isThief);
}

void CivilianController::Unload()
{
    CashRegister& till = *target->GetInParents<CashRegister>();
    // A register the player is taking back would carry the products away with it.
    if (till.isBusy || till.node->IsDoomed())
        return;
    // Null entries are dropped first because the till dereferences each product. It receives a
    // copy, so the basket stays filled until GoAfterShopping.
    RemoveEmpty(myBasket);
    till.PutProductsYouGrabbed(*this, myBasket);
}

void CivilianController::ClearMyBasket()
{
    for (const Ref<SellableObject>& product : std::exchange(myBasket, {}))
        if (product)
            product->LeaveTheGame();
}

void CivilianController::ApologizeAndPay()
{
    Say(ThiefConversations);
    // Added up before GoAfterShopping, which empties the basket.
    int owed = 0;
    for (const Ref<SellableObject>& product : myBasket)
        owed += product ? product->GetSellingPrice() : 0;
    Game().AddToSavedMoney(owed);
    Sounds().Play_audioClip_CashRegisterResult(true);
    GoAfterShopping();
}

std::vector<int> CivilianController::PaymentsFor(int total)
{
    std::vector<int> amounts;
    // A note equal to the total is left out, as it would leave no change to type in.
    for (const int note : {5, 10, 20, 50, 100})
        if (note > total)
            amounts.push_back(note);

    // The amounts depend on the rounding errors of single precision.
    for (float factor = 1.1f; factor <= 2.0f; factor += 0.1f)
    {
        // Rounds up to a multiple of 5. For a total of 37, factor 1.1 gives 40.7 and so 45; 1.2
        // gives 45 again, which is dropped; 1.4 gives 51.8 and so 55.
        const int amount = int(std::ceil(factor * float(total) / 5) * 5);
        if (std::ranges::count(amounts, amount) == 0)
            amounts.push_back(amount);
    }
    return amounts;
}

}
