/*
 * Carries out the shopkeeper's chores at the terminal, the shelves, the price tags and the door
 * sign. Orders go through the shop window and are paid at once, while WaitForDeliveries is a
 * separate step. Shelves are looked up in the live scene by FirstShelf, so a result describes the
 * moment of the call and should be asked for again after goods have moved.
 */
#include "playtest/velmora/Shopkeeper.h"

#include "economy/day/OpenCloseModule.h"
#include "economy/products/StoreProductConfigs.h"
#include "engine/injection/Container.h"
#include "engine/scene/Scenes.h"
#include "floor/delivery/DeliveryModule.h"
#include "floor/delivery/DeliveryShop.h"
#include "floor/fixtures/OpenCloseObject.h"
#include "floor/racks/InteractablePriceUI.h"
#include "floor/racks/InteractableStash.h"
#include "floor/racks/RackGroup.h"
#include "floor/racks/RacksModule.h"
#include "playtest/velmora/WindowChores.h"
#include "ui/windows/UIManager.h"

namespace playtest::velmora
{

// Goes rack by rack in the module's order and returns null if nothing matches.
static Ref<InteractableStash> FirstShelf(const std::function<bool(const InteractableStash&)>& matches)
{
    for (const Ref<RackGroup>& rack : Service<RacksModule>().GetSceneRackGroups())
        for (const Ref<InteractableStash>& shelf : rack->InteractableStashes)
            if (matches(*shelf))
                return shelf;
    return nullptr;
}

void Shopkeeper::OpenShop()
{
    Use(Scenes::FindFirst<DeliveryShop>()->node);
    _test.Expect(Service<UIManager>().IsIn("UIShopState"), "the terminal opens the shop");
}

void Shopkeeper::Order(const std::string& productId, int boxes)
{
    OpenShop();
    AddToCart(_test, productId, boxes);
    PayForCart(_test);
    CloseWindow(_test);
}

void Shopkeeper::WaitForDeliveries()
{
    const auto& orders = Service<DeliveryModule>().DeliveryList;
    // The list is read live, but the limit is fixed at the start: three orders get 61, an empty
    // list 1.
    _test.Until("every order is delivered", [&] { return orders.IsEmpty(); }, 20 * orders.Count() + 1);
    _test.Wait(0.5);
}

Ref<InteractableStash> Shopkeeper::ShelfWithRoomFor(const std::string& productId)
{
    const StorageType type = StoreProductConfigs::GetStoreProduct(productId).StorageType;
    // A shelf already begun wins over an empty one, which keeps a product together. The storage
    // type needs checking just for the empty shelf. Null means that there is no room, and PlaySale
    // then buys a rack.
    const Ref<InteractableStash> begun =
        FirstShelf([&](const auto& shelf) { return shelf.GetProductInStash(productId) && shelf.HaveFreePlaces(); });
    return begun ? begun : FirstShelf([&](const auto& shelf) { return shelf.IsEmpty() && shelf.StorageType == type; });
}

Ref<InteractableStash> Shopkeeper::ShelfHolding(std::string_view productId)
{
    return FirstShelf([&](const auto& shelf) { return bool(shelf.GetProductInStash(productId)); });
}

void Shopkeeper::SetPrice(const std::string& productId, Decimal price)
{
    const Ref<InteractableStash> shelf = ShelfHolding(productId);
    // Checked before the shelf is used, since the lookup gives null for a product that is not on
    // display.
    _test.Expect(bool(shelf), "a shelf holds {}", productId);
    Use(shelf->interactablePriceUI->node);
    ConfirmPrice(_test, price);
    // The slider's own value is kept; the panel and the tags show it to the cent.
    _test.Expect(Service<StoreProductConfigs>().PriceProperty().At(productId).Round(2) == price, "{} sells at {}",
                 productId, price);
}

void Shopkeeper::FlipSign()
{
    const Ref<OpenCloseObject> sign = Scenes::FindFirst<OpenCloseObject>();
    const auto& door = Service<OpenCloseModule>();
    const bool wasOpen = door.IsOpen.Value();
    // The earlier state is noted before this wait, and the sign is used once it has stopped
    // turning.
    _test.Until("the sign is at rest", [&] { return !sign->IsAnimating(); });
    Use(sign->node);
    // A blocked door passes without turning, so a caller that needs it open or closed must check
    // IsOpen, as TurnTheSign does.
    _test.Expect(door.IsOpen.Value() != wasOpen || door.IsBlocked, "the sign turns");
}

}
