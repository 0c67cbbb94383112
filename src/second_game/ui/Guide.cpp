/*
 * Picks the next thing the player should do and shows it as a title, a description and an arrow.
 * On a timer OnUpdate asks NextStep, which runs through the advice methods in order of urgency and
 * takes the first that answers; between turns the last step stays in _step and feeds the labels
 * and the arrow. The advice comes from the game's managers, the stored preferences and the scene
 * nodes, so the guide follows whatever the player does, in any order. This node doubles as the
 * arrow's target: it is moved above the step's place and handed to TargetPointer.
 */
#include "second_game/ui/Guide.h"

#include "engine/core/Decimal.h"
#include "engine/input/Key.h"
#include "engine/storage/Preferences.h"
#include "second_game/game/AdvancedGameManager.h"
#include "second_game/game/AudioManager.h"
#include "second_game/game/Cooldown.h"
#include "second_game/game/Mode.h"
#include "second_game/game/SavedKeys.h"
#include "second_game/people/CashRegister.h"
#include "second_game/people/CivilianController.h"
#include "second_game/people/NPCManager.h"
#include "second_game/player/HeroPlayerScript.h"
#include "second_game/player/items/DoorScript.h"
#include "second_game/shop/ArrayableArea.h"
#include "second_game/shop/InventoryManager.h"
#include "second_game/shop/OrderBox.h"
#include "second_game/shop/PhysicalEquipmentDetails.h"
#include "second_game/shop/SellableObject.h"
#include "second_game/ui/TargetPointer.h"
#include "second_game/world/DayNightManager.h"
#include "second_game/world/ShopScript.h"

namespace Quendal
{

namespace
{
/// The wording for keyboard and mouse, or that for touch.
std::string ByControls(std::string desktop, std::string touch)
{
    // Both wordings are built before one is picked, so neither argument may have a side effect.
    return Game().IsMobile() ? touch : desktop;
}

std::string Interact()
{
    // In lower case, to stand in the middle of a sentence; OpenTools is capitalised because it
    // starts one. The key is read on each call, so a changed key shows up with the next step.
    return ByControls("press " + KeyName(Game().InteractingKey), "tap Use");
}

std::string OpenTools()
{
    return ByControls("Press " + KeyName(Game().SelectionKey), "Tap Tools");
}

bool IsStored(EquipmentRole role)
{
    // The number in store is kept in the preferences under the equipment's name; one piece of the
    // role with a count above 0 is enough.
    return std::ranges::any_of(Inventory().Equipments, [role](const EquipmentDefinition& equipment) {
        return equipment.role == role && Preferences::GetInt(equipment.Name) > 0;
    });
}

Ref<Node> FirstShelf()
{
    // An area that has an OrderBox belongs to a box and does not count as a shelf.
    for (const Ref<ArrayableArea>& area : Inventory().Placed<ArrayableArea>())
        if (!area->OrderBox)
            return area->node;
    // Callers use this both as "no shelf yet" and as a step's place, where null means no arrow.
    return nullptr;
}
}

void Guide::OnUpdate()
{
    // Choosing a step searches the placed objects and the preferences, so it waits its turn. The
    // rest of OnUpdate runs every frame, which lets the arrow follow a walking customer.
    if (TakeTurn(_lastCheck, 0.2))
        _step = NextStep();
    // Must come before current is overwritten below. Titles alone are compared, so a new
    // description under the same title is silent, and so is the very first step, when the title is
    // still empty.
    if (_step.title != current.Title && !current.Title.empty())
        Sounds().Play_ObjectiveAssigned();
    current.Title = _step.title;
    current.Description = _step.description;
    title->SetText(current.Title);
    description->SetText(current.Description);

    panel->SetActive(!Hero().IsFrozen());
    // The distance leaves out height, so a door target 1.8 up does not count as far away. Within 2
    // of the place the arrow goes, as the player has arrived.
    const bool points =
        _step.place && !Hero().IsFrozen() && glm::length(Flat(_step.place->Position() - Hero().node->Position())) > 2;
    if (points)
        node->SetPosition(_step.place->Position() + Axis::Up * _step.height);
    // Cleared whenever there is nothing to point at, or the arrow would stay on the previous
    // place.
    TargetPointer::Instance().PointedTarget = points ? node : nullptr;
}

Guide::Step Guide::NextStep() const
{
    // The order is the priority, and later methods lean on earlier ones: ToStock takes a shelf and
    // a register for granted because ToSetUp has answered until both stand. A thief outranks
    // bedtime, since WithCustomers is asked before ToTrade.
    for (const auto advise :
         {&Guide::WithFullHands, &Guide::WithCustomers, &Guide::ToSetUp, &Guide::ToStock, &Guide::ToTrade})
        if (const Advice step = (this->*advise)())
            return *step;
    if (Game().cashierHired)
        return {"Mind the shop", "Keep the shelves full. Posters bring more customers, and stars unlock dearer goods."};
    return {"Mind the shop",
            "Wait behind the register. Price tags set your prices; the tools hold a broom and staff for hire."};
}

Guide::Advice Guide::WithFullHands() const
{
    // Something being placed comes before a box in hand, since both may hold at once.
    if (const Ref<Node> hologram = Inventory().CreatedObject)
    {
        const bool isPoster = bool(hologram->Get<Poster>());
        return Step{"Find a spot",
                    isPoster ? "Aim at a wall inside the shop until the poster turns green."
                             : "Aim at the floor inside the shop until it turns green. Leave room to walk around it."};
    }
    if (!Hero().isHoldingBox)
        return {};

    const Ref<OrderBox> box = Inventory().CurrentOrderBox;
    // Tested before the mode, so an empty box goes to the bin whatever the mode is.
    if (!box || box->isEmpty())
        return Step{"Throw the box away", "Take it to the bin in the yard and " + Interact() + " to throw it.", bin,
                    1.2f};
    // After the tools or placing, a box still in hand fills nothing until it is taken up again.
    if (Game().CurrentMode != Mode::HoldingForOrdering)
        return Step{"Take the box up again",
                    "Away from the shelves, " + Interact() + " to drop it, then pick it up to fill a shelf."};
    // Without a shelf the place is null: the text still shows, but no arrow.
    return Step{
        "Fill a shelf",
        ByControls("Face a shelf level and hold the left mouse button; the right one takes goods back. Elsewhere, " +
                       Interact() + " to drop the box.",
                   "Face a shelf level and hold Use. Elsewhere, Use drops the box."),
        FirstShelf(), 1.8f};
}

Guide::Advice Guide::WithCustomers() const
{
    // Thieves are looked for before the tills, so a chase comes before a waiting sale. With
    // several on the run, the first in the list is named.
    for (const Ref<CivilianController>& customer : NPCManager::Instance().Civilians)
        if (customer->currentStatus == Status::IsEscaping)
            return Step{"Stop the thief!", "Catch up with " + customer->Name + " and " + Interact() + ".",
                        customer->node, 2.1f};

    for (const Ref<CashRegister>& till : Inventory().Placed<CashRegister>())
    {
        // A hired cashier serves the tills, so their sales ask nothing of the player.
        if (!till->HasSale() || Game().cashierHired)
            continue;
        // Scanning comes first; the change step follows once all products are through. Paid 20 for
        // a total of 13, the player enters 7.
        if (!till->IsAllScanned())
            return Step{"Serve the customer",
                        "Stand behind the register and " + ByControls("click", "tap") + " each product to scan it.",
                        till->node, 1.6f};
        return Step{
            "Give the change",
            fmt::format("{0} paid for {1}. Enter the difference with the keys or the notes, then press the green key.",
                        Game().Priced(till->CustomerPaid), Game().Priced(till->TotalPrice)),
            till->node, 1.6f};
    }
    return {};
}

Guide::Step Guide::VisitSeller(std::string what) const
{
    return {"Visit the supplier", "Talk to him and buy " + what + ".", seller, 2.1f};
}

Guide::Advice Guide::ToSetUp() const
{
    // These checks follow the order of a new game: rent, meet the supplier, buy, open the door,
    // place. Each one that fails hides those after it, so the player sees one task at a time.
    if (!shop->isRented)
        return Step{"Rent the shop", "Walk up to its door and " + Interact() + ".", shopDoor->node, 1.8f};
    if (Preferences::GetInt(Keys::MetSeller) == 0)
        return Step{"Meet the supplier", "Go to him and " + Interact() + " until he has said it all.", seller, 2.1f};

    const bool lacksShelf = !FirstShelf(), lacksRegister = !CashRegister::NearestTo(*node);
    if (!lacksShelf && !lacksRegister)
        return {};
    // Equipment that is missing from the shop may already be bought and waiting in store. With a
    // shelf in store but no register anywhere, the second half still sends the player to the
    // supplier.
    if ((lacksShelf && !IsStored(EquipmentRole::Shelf)) || (lacksRegister && !IsStored(EquipmentRole::Register)))
        return VisitSeller("a shelf, a cash register and an order box");
    if (!shopDoor->isOpened)
        return Step{"Go to your shop", "Walk up to the door and " + Interact() + " to open it.", shopDoor->node, 1.8f};
    // The shelf is named first; once it stands, the next turn asks for the register.
    return Step{lacksShelf ? "Place the shelf" : "Place the register",
                OpenTools() + " inside the shop and choose Build."};
}

Guide::Advice Guide::ToStock() const
{
    // One product on display is enough to move on. In the dark this stays silent too, so that
    // ToTrade can send the player to bed instead of to the supplier.
    if (!Inventory().Placed<SellableObject>().empty() || DayNight().isDark)
        return {};
    if (!shopDoor->isOpened)
        return Step{"Open the door", "Do it before you fetch a box: it takes a free hand.", shopDoor->node, 1.8f};
    // Looks from the nearest remedy to the farthest: a full box already delivered, then goods in
    // store to be ordered, then the supplier.
    for (const Ref<OrderBox>& box : Inventory().Placed<OrderBox>())
        if (!box->isEmpty())
            return Step{"Fetch the order box", "Stand over it, look down at it and " + Interact() + " to carry it.",
                        box->node, 0.6f};
    if (IsStored(EquipmentRole::Goods))
        return Step{"Call a delivery",
                    OpenTools() + " and choose Order Boxes. The box lands in the yard beside the shop."};
    return VisitSeller("an order box of goods");
}

Guide::Advice Guide::ToTrade() const
{
    if (DayNight().isDark)
        return Step{"Go to bed", "The town is asleep. Your bed is in the house across the square.", bed, 1};
    if (!shopDoor->isOpened)
        return Step{"Open the door", "Customers cannot get in while it is closed.", shopDoor->node, 1.8f};
    if (!Game().isShopOpen)
        return Step{"Open for business", "Flip the sign outside the door.", sign, 0.4f};
    // Speaks up when every placed product is available and too dear; a single affordable or
    // unavailable one keeps it quiet. An empty list would pass as well, but NextStep does not get
    // here by day without goods, because ToStock then always answers.
    if (std::ranges::none_of(Inventory().Placed<SellableObject>(),
                             [](const auto& product) { return !product->isAvailable || product->IsAffordable(); }))
        return Step{"Lower your prices", "Nobody pays that much. Look at a price tag and " + Interact() + ".",
                    FirstShelf(), 1.8f};
    return {};
}

}
