/*
 * Finds, carries, empties and throws away boxes. Stock is the whole round: it takes the highest
 * box of a product, shelves the contents, and bins the box or puts it aside. What is in the hands
 * is read from the game through Held, not remembered here, so the steps notice when a box is gone
 * or taken by somebody else. The lists of boxes are gathered afresh for the same reason.
 */
#include "app/refs/InteractableGarbageBinRef.h"
#include "app/refs/InteractableHandlerRef.h"
#include "engine/injection/Container.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "floor/boxes/InteractableProductsBox.h"
#include "floor/fixtures/InteractableGarbageBin.h"
#include "floor/interaction/InteractableHandler.h"
#include "floor/racks/InteractableStash.h"
#include "playtest/velmora/Shopkeeper.h"

namespace playtest::velmora
{
namespace
{

std::vector<Ref<InteractableBox>> LooseBoxes()
{
    auto boxes = Scenes::FindAll<InteractableBox>();
    // Taken boxes and those whose node is about to be destroyed cannot be fetched.
    std::erase_if(boxes, [](const auto& box) { return box->IsTaken || box->node->IsDoomed(); });
    std::ranges::sort(boxes, std::greater(), [](const auto& box) { return box->node->Position().y; });
    return boxes;
}

/// The nearest other box that can be got at. High up in a pile, each hides the one above it.
Ref<InteractableBox> BoxInTheWayOf(const InteractableBox& buried)
{
    constexpr float HandyHeight = 1.8f;
    auto boxes = LooseBoxes();
    std::erase_if(boxes, [](const auto& box) { return box->node->Position().y > HandyHeight; });
    std::ranges::sort(boxes, {}, [&](const auto& box) { return box->node->DistanceTo(*buried.node); });
    // The buried box is nearest to itself, at distance 0, so it has to be skipped by identity.
    for (const Ref<InteractableBox>& box : boxes)
        if (box.Get() != &buried && !Walker::SpotsToUse(*box->node).empty())
            return box;
    return nullptr;
}

}

std::vector<Ref<InteractableBox>> Shopkeeper::BoxesOf(std::string_view productId)
{
    auto boxes = LooseBoxes();
    std::erase_if(boxes, [&](const auto& box) { return box->Product().id != productId || box->Count() == 0; });
    return boxes;
}

std::vector<std::string> Shopkeeper::LyingAbout(StoreProductStruct::ProductType type)
{
    std::vector<std::string> ids;
    // The list runs from the top down and an id is added once: cola at 1.2, pasta at 0.8 and cola
    // at 0.2 give cola, pasta.
    for (const Ref<InteractableBox>& box : LooseBoxes())
        if (box->Product().productType == type && box->Count() > 0 &&
            std::ranges::find(ids, box->Product().id) == ids.end())
            ids.push_back(box->Product().id);
    return ids;
}

Ref<InteractableBox> Shopkeeper::Held()
{
    return Service<InteractableHandlerRef>().Value().currentObject.As<InteractableBox>();
}

bool Shopkeeper::Fetch(Ref<InteractableBox> box)
{
    // The reference is tested again after the wait, because the box may disappear in that time.
    const auto pickUp = [this](const Ref<InteractableBox>& wanted) {
        if (!wanted || !TrySelect(wanted->node))
            return false;
        thumbs.Tap(Actions::Use);
        _test.Wait(0.3);
        return wanted && Held() == wanted;
    };
    // A pass that cannot reach the box picks up one in its way, and the next pass puts that aside
    // before trying again. The loop ends when the box is gone or taken by anyone; the return value
    // tells whether it is in our hands.
    for (int tries = 0; box && !box->IsTaken; ++tries)
    {
        _test.Expect(tries < 30, "the box of {} can be picked up", box->Product().id);
        if (Held())
            PutAside();
        // A box may still be falling. If it has not settled in time the attempt goes on
        // regardless.
        _test.TryUntil([box] { return !box || glm::length(box->node->Require<RigidBody>().Velocity()) < 0.05f; }, 3);
        if (box && !pickUp(box) && box && !box->IsTaken && !Held())
            pickUp(BoxInTheWayOf(*box));
    }
    return box && Held() == box;
}

void Shopkeeper::Shelve(Ref<InteractableStash> shelf)
{
    const Ref<InteractableProductsBox> box = Held().As<InteractableProductsBox>();
    _test.Expect(bool(box), "a box of goods in the hands");
    // The emptiness test must come first, since the first product is read right after it.
    for (int tries = 0; !box->IsEmpty() && shelf->CanPutProduct(*box->ProductObjects[0]); ++tries)
    {
        _test.Expect(tries < 10, "{} takes the {}", shelf->DebugName(), box->Product().id);
        Select(shelf->node);
        if (!box->isOpen.Value())
            thumbs.Tap(Actions::Open);
        // One hold is limited to 4, so a large box may need several tries.
        thumbs.Hold(Actions::Use, [&] { return box->IsEmpty() || !shelf->HaveFreePlaces(); }, 4);
    }
}

bool Shopkeeper::Shelve()
{
    // Needs a box in the hands. With 20 units and room for 12 on the first shelf, the second pass
    // looks for another shelf for the other 8.
    while (Held()->Count() > 0)
    {
        const Ref<InteractableStash> shelf = ShelfWithRoomFor(Held()->Product().id);
        if (!shelf)
            return false;
        Shelve(shelf);
    }
    return true;
}

void Shopkeeper::Bin()
{
    Use(Service<InteractableGarbageBinRef>().Value().node);
    _test.Expect(!Held(), "the bin takes the box");
}

void Shopkeeper::Drop()
{
    ClosePopUps();
    thumbs.Tap(Actions::Drop);
    _test.Expect(!Held(), "the box is dropped");
}

void Shopkeeper::PutAside()
{
    const Vec3 spot(_test.random.Between(1.5f, 9), 0, _test.random.Between(-3.8f, -3));
    // Faces further out along negative z, away from the spot, before letting go.
    WalkTo(spot, spot + Vec3(0, 1, -3));
    Drop();
}

bool Shopkeeper::Stock(const std::string& productId)
{
    // Shelve fails when no shelf has room, so after PutAside this condition ends the loop and the
    // same box is not fetched for ever.
    while (!BoxesOf(productId).empty() && ShelfWithRoomFor(productId))
        if (Fetch(BoxesOf(productId).front()))
            Shelve() ? Bin() : PutAside();
    // Also true when there was no such box to begin with.
    return BoxesOf(productId).empty();
}

}
