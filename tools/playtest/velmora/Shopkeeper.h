#pragma once

#include "app/Namespaces.h"
#include "economy/products/StoreProductStruct.h"
#include "engine/core/Decimal.h"
#include "playtest/velmora/HallPlan.h"
#include "playtest/velmora/Walker.h"

class InteractableBox;

namespace playtest::velmora
{

/// The chores of the store floor. Each begins and ends in free control, and fails the playtest if it cannot be done.
class Shopkeeper : public Walker
{
public:
    using Walker::Walker;

    // The terminal. While the shop is open, WindowChores.h has the rest.
    void OpenShop();
    /// Goods or a rack: pays and closes the shop, without waiting for the delivery.
    void Order(const std::string& productId, int boxes = 1);
    void WaitForDeliveries();

    // Boxes
    /// The boxes of that product or rack that lie about and are not empty, the highest first.
    static std::vector<Ref<InteractableBox>> BoxesOf(std::string_view productId);
    /// The goods or racks whose boxes lie about with something in them, from the highest box down.
    static std::vector<std::string> LyingAbout(StoreProductStruct::ProductType type);
    static Ref<InteractableBox> Held();
    /// First moves aside what lies on top of it. False when somebody else takes it meanwhile.
    bool Fetch(Ref<InteractableBox> box);
    /// Empties the held box onto one shelf, as far as there is room.
    void Shelve(Ref<InteractableStash> shelf);
    /// The same onto any shelves that take it. False when some is left.
    bool Shelve();
    /// The held box, which is empty.
    void Bin();
    void Drop();
    /// Drops the held box on the pavement, clear of the delivery bay.
    void PutAside();
    /// Fetches, shelves and bins the boxes of a product while there is room. False when some are left.
    bool Stock(const std::string& productId);

    // Shelves
    /// One that already has the product and room for more, or else an empty one.
    static Ref<InteractableStash> ShelfWithRoomFor(const std::string& productId);
    static Ref<InteractableStash> ShelfHolding(std::string_view productId);
    /// At the tag of a shelf that holds the product.
    void SetPrice(const std::string& productId, Decimal price);

    // Racks
    /// Fetches a delivered rack and opens its box, which starts moving it.
    Ref<RackGroup> Unpack(const std::string& rackId);
    /// Starts moving a rack that stands.
    void Lift(Ref<RackGroup> rack);
    /// Turns the moved rack and holds it over the spot, whether or not there is room.
    void HoldRackAt(const RackSpot& spot);
    /// Puts the moved rack down; without a spot, on the first free one of the HallPlan.
    void PlaceRack(std::optional<RackSpot> spot = {});
    /// Orders a rack, waits for it, and sets it up.
    Ref<RackGroup> BuyRack(const std::string& rackId, std::optional<RackSpot> spot = {});

    /// Opens the store if it is closed, and the other way round.
    void FlipSign();
};

}
