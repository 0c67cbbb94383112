/*
 * Judges the goals around goods: taking a box, shelving it, binning an empty one and pricing what
 * is on the shelves. What the player holds, the boxes in the scene and the racks are read afresh
 * on each call. Restock is the detour that the others share: it leads to a box that some shelf has
 * room for, then to that shelf.
 */
#include "app/refs/InteractableHandlerRef.h"
#include "engine/injection/Container.h"
#include "floor/delivery/DeliveryModule.h"
#include "floor/input/AdaptivePlayerControl.h"
#include "floor/interaction/InteractableHandler.h"
#include "floor/racks/InteractablePriceUI.h"
#include "floor/racks/InteractableStash.h"
#include "floor/racks/RackGroup.h"
#include "floor/racks/RacksModule.h"
#include "ui/tutorial/guide/Adviser.h"
#include "ui/windows/HudManager.h"

namespace UI::Tutorial
{

namespace
{

using Box = InteractableProductsBox;

Ref<InteractableObject> Held()
{
    return Service<InteractableHandlerRef>().Value().currentObject;
}

bool IsStocked()
{
    return Service<RacksModule>().HaveProductInRacksStashes();
}

// Null stands for three cases: no box, an empty box, or no room for its product. The first product
// speaks for the whole box, and IsEmpty must be asked before it is read.
Ref<InteractableStash> ShelfFor(const Ref<Box>& box)
{
    return box && !box->IsEmpty() ? Service<RacksModule>().FindFreeRackStash(*box->ProductObjects[0]) : nullptr;
}

// Takes the first match. ShelfFor can serve as the test, because the Ref that it returns counts as
// true when set.
Ref<Box> FindBox(auto matches)
{
    for (const Ref<Box>& box : Service<DeliveryModule>().ProductBoxesInScene)
        if (matches(box))
            return box;
    return nullptr;
}

}

Advice Adviser::TakeBox() const
{
    if (ShelfFor(Held().As<Box>()) || IsStocked() || !AnchorOf(TutorialPointType::InteractBox))
        return Advice::Moot();
    // The tutorial's own box in hand meets the goal even when no shelf has room for it.
    if (Held() && Held()->node == AnchorOf(TutorialPointType::InteractBox))
        return Advice::Moot();
    return OnFloor();
}

Advice Adviser::Shelve() const
{
    const Ref<InteractableStash> shelf = ShelfFor(Held().As<Box>());
    if (!AnchorOf(TutorialPointType::InteractStash) || (IsStocked() && !shelf))
        return Advice::Moot();
    Advice advice = Restock();
    // Restock may point at a box or at a shelf. If it points at the shelf for the box in hand,
    // that is the step itself, so the verdict becomes Proceed.
    if (shelf && advice.marker == shelf->markerPoint)
        advice.verdict = Advice::Verdict::Proceed;
    return advice;
}

Advice Adviser::Restock() const
{
    if (IsMoving()) // A rack offers no room until it stands again.
        return OnFloor();
    const Ref<Box> held = Held().As<Box>();
    // A closed box gets the tip to open it first, with the marker already on the shelf.
    if (const Ref<InteractableStash> shelf = ShelfFor(held))
        return OnFloor(Advice::GoTo(shelf->markerPoint, held->isOpen.Value() ? "Shelve" : "OpenBox"));
    const Ref<Box> box = FindBox(ShelfFor);
    return box ? OnFloor(Advice::GoTo(box->node, "TakeBox")) : Advice::Moot();
}

Advice Adviser::BinBox() const
{
    const Ref<Box> held = Held().As<Box>();
    if (held && held->IsEmpty())
        return OnFloor();
    // Goods that still fit on a shelf go there first; emptying a box that way is also what yields
    // one to bin.
    if (ShelfFor(held) || !IsStocked())
        return Restock();
    const Ref<Box> empty = FindBox([](const Ref<Box>& box) { return box->IsEmpty(); });
    return empty ? OnFloor(Advice::GoTo(empty->node, "TakeEmptyBox")) : Advice::Moot();
}

Advice Adviser::OpenPriceTag() const
{
    if (_hasSetPrice || IsSettingPrice() || !AnchorOf(TutorialPointType::PriceSetter))
        return Advice::Moot();
    const Ref<InteractableStash> shelf = Service<RacksModule>().FindNotEmptyRackStash();
    // If the box in hand belongs on the very shelf to be priced, it is unpacked first. A null
    // shelf ends the test early, so two nulls are never taken for a match.
    if (!shelf || ShelfFor(Held().As<Box>()) == shelf)
        return Restock();
    // Whatever else is held has to be put down before the tag is pointed at.
    if (Held())
        return OnFloor(Advice::Press(Service<HudManager>().AdaptivePlayerControl->dropObject, "FreeHands"));
    return OnFloor(Advice::Proceed("PriceTag", shelf->interactablePriceUI->node));
}

Advice Adviser::SetPrice(std::string tip) const
{
    if (_hasSetPrice)
        return Advice::Moot();
    // With the price setter closed, opening the tag becomes the detour, and the given tip waits
    // until it is open.
    return IsSettingPrice() ? Advice::Proceed(std::move(tip)) : AsDetour(OpenPriceTag());
}

}
