/*
 * Keeps the list of racks and searches it by asking one rack after another until an answer is not
 * empty. The searches share one helper and differ in what they ask and in whether a rack on the
 * move is passed over.
 */
#include "floor/racks/RacksModule.h"

#include "floor/racks/RackGroup.h"

// The answer type must test false when empty and be constructible from nullptr. The racks[0] in
// decltype is never evaluated, so an empty list simply gives an empty answer.
template <class Ask>
static auto FirstAnswer(const std::vector<Ref<RackGroup>>& racks, Ask ask) -> decltype(ask(*racks[0]))
{
    for (const Ref<RackGroup>& rack : racks)
        if (const auto answer = ask(*rack))
            return answer;
    return nullptr;
}

void RacksModule::RemoveInScene(const Ref<RackGroup>& rackGroup)
{
    // A rack that is not listed is ignored. Erasing keeps the others in order, which the searches
    // rely on.
    if (const auto listed = std::ranges::find(_sceneRackGroups, rackGroup); listed != _sceneRackGroups.end())
        _sceneRackGroups.erase(listed);
}

Ref<InteractableStash> RacksModule::FindFreeRackStash(const StoreProductObject& product) const
{
    // A rack on the move answers as if it had no room, so the search goes on to the next one.
    return FirstAnswer(_sceneRackGroups, [&](const RackGroup& rack) {
        return rack.IsBeingMoved() ? nullptr : rack.GetFreeOrDefaultRackStash(product);
    });
}

Ref<InteractableStash> RacksModule::FindNotEmptyRackStash() const
{
    return FirstAnswer(_sceneRackGroups, [](const RackGroup& rack) {
        return rack.IsBeingMoved() ? nullptr : rack.GetNotEmptyInteractableStash();
    });
}

Ref<StoreProductObject> RacksModule::FindProduct(std::string_view idProduct) const
{
    return idProduct == DefaultIdProduct ? GetFirstOrDefaultProductInRacksStashes()
                                         : FindProductInRacksStashes(idProduct);
}

Ref<StoreProductObject> RacksModule::FindProductInRacksStashes(std::string_view idProduct) const
{
    // Unlike the shelf searches above, this also finds goods on a rack that is being moved.
    return FirstAnswer(_sceneRackGroups, [=](const RackGroup& rack) { return rack.FindProductInRack(idProduct); });
}

Ref<StoreProductObject> RacksModule::GetFirstOrDefaultProductInRacksStashes() const
{
    return FirstAnswer(_sceneRackGroups, std::mem_fn(&RackGroup::GetFirstOrDefaultProductInRack));
}
