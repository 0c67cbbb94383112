/*
 * Treats a set of shelves as one rack: it searches them, gathers their contents into save records
 * and puts saved products back over several frames. Shelf changes end in RefreshRackData, which
 * updates the placed object's record at once and postpones the save. Construct registers the rack
 * and starts Init, which finishes only after a physics step. SetStashData drains the _toRestore
 * queue while GetStashData adds what is left in it to the counts.
 */
#include "floor/racks/RackGroup.h"

#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "floor/placement/ObjectPlaceable.h"
#include "floor/placement/ObjectPlacerController.h"
#include "floor/products/StoreProductSpawner.h"
#include "floor/racks/InteractableStash.h"
#include "floor/racks/RackSign.h"
#include "floor/racks/RacksModule.h"

namespace GamePlayMech
{

static constexpr float SaveDelay = 5;

RackGroup& RackGroup::Create(const StoreProductStruct& record, const Placement& placement)
{
    auto& rack = Instantiate<RackGroup>(Templates::Find(record.rackPrefab), placement);
    // Set only after Instantiate returns, so code that runs while the rack is being made does not
    // see the record yet.
    rack.RackStruct = record;
    return rack;
}

void RackGroup::Construct(RacksModule& racksModule, StoreProductSpawner& productSpawner,
                          ObjectPlacerController& placerController)
{
    _racksModule = racksModule;
    _storeProductSpawner = &productSpawner;
    _placerController = placerController;
    // Init suspends at once, so searches can reach this rack before IsInited is true.
    racksModule.AddInScene(this);
    Init();
}

Task<> RackGroup::Init()
{
    co_await NextPhysicsStep();
    _objectPlaceable = node->Get<ObjectPlaceable>();
    for (const Ref<InteractableStash>& shelf : InteractableStashes)
        shelf->OnInteract.Subscribe(WhileEnabled(), [this] { RefreshRackData(); });
    UpdateStashesStorageType();
    rackSign->Init(isBigRack, fullKeyLocalizationRackName);
    IsInited = true;
}

void RackGroup::OnDisable()
{
    _racksModule->RemoveInScene(this);
}

void RackGroup::UpdateStashesStorageType()
{
    // A shelf tests products against its own copy of the type, so a change to the rack's
    // StorageType has no effect until this runs.
    for (const Ref<InteractableStash>& shelf : InteractableStashes)
        shelf->SetStorageType(StorageType);
}

Ref<StoreProductObject> RackGroup::FindProductInRack(std::string_view idProduct) const
{
    for (const Ref<InteractableStash>& shelf : InteractableStashes)
        if (const Ref<StoreProductObject> product = shelf->GetProductInStash(idProduct))
            return product;
    return nullptr;
}

Ref<StoreProductObject> RackGroup::GetFirstOrDefaultProductInRack() const
{
    const Ref<InteractableStash> shelf = GetNotEmptyInteractableStash();
    return shelf ? shelf->FirstOrDefaultStoreProduct() : nullptr;
}

Ref<InteractableStash> RackGroup::GetNotEmptyInteractableStash() const
{
    for (const Ref<InteractableStash>& shelf : InteractableStashes)
        if (!shelf->IsEmpty())
            return shelf;
    return nullptr;
}

Ref<InteractableStash> RackGroup::GetFreeOrDefaultRackStash(const StoreProductObject& storeProductObject) const
{
    // List order decides, not how full a shelf is: if shelf 0 is empty and shelf 1 is half full of
    // the same product, shelf 0 is returned.
    for (const Ref<InteractableStash>& shelf : InteractableStashes)
        if (shelf->CanPutProduct(storeProductObject))
            return shelf;
    return nullptr;
}

bool RackGroup::IsBeingMoved() const
{
    // Without a placeable, as before Init has fetched it, the rack counts as standing.
    return _objectPlaceable && !_objectPlaceable->IsStanding();
}

void RackGroup::RefreshRackData()
{
    if (!_objectPlaceable)
        return;
    try
    {
        _objectPlaceable->RefreshRecord();
        // Cancelling restarts the delay, so a burst of changes is saved once: with a delay of 5,
        // changes at 0 and 3 give a single save at 8.
        CancelCalls();
        CallLater("DelaySaveForOptimized", SaveDelay, [this] { DelaySaveForOptimized(); });
    }
    catch (const std::exception& error)
    {
        Log::Warning("Exception {}", error.what());
    }
}

void RackGroup::DelaySaveForOptimized()
{
    _placerController->SavePlaceableObject();
}

std::vector<SerializableStashData> RackGroup::GetStashData() const
{
    std::vector<SerializableStashData> records;
    for (const Ref<InteractableStash>& shelf : InteractableStashes)
    {
        const Ref<StoreProductObject> first = shelf->FirstOrDefaultStoreProduct();
        // The size is read before the push, so each record carries its shelf's index. Empty
        // shelves get a record too, which lets the loop below find a record by stashIndex.
        records.push_back({int(records.size()), first ? first->ID : "", shelf->GetCountProductInStash()});
    }
    for (const SerializableStashData& pending : _toRestore)
    {
        // A save made during a restore must not lose the rest: with 2 units on the shelf and 4
        // pending, the record says 6. If the shelf has meanwhile been given another product, the
        // pending units are left out, since a record has room for one id.
        SerializableStashData& record = records[pending.stashIndex];
        if (record.count == 0 || record.stashProductId == pending.stashProductId)
            record = {pending.stashIndex, pending.stashProductId, record.count + pending.count};
    }
    return records;
}

Task<> RackGroup::SetStashData(std::vector<SerializableStashData> stashDataList)
{
    // Data can be handed over before Construct has run, so both of its references are awaited.
    co_await WaitUntil([this] { return bool(_racksModule); });
    co_await WaitUntil([this] { return _storeProductSpawner != nullptr; });
    // Skips records that name no product or no existing shelf. The range check also guards the
    // indexing by stashIndex in GetStashData.
    for (const auto& [index, id, count] : stashDataList)
        if (count > 0 && index >= 0 && index < std::ssize(InteractableStashes) && !id.empty() && id != "null")
            _toRestore.push_back({index, id, count});
    while (IsRestoring())
    {
        // Fetched anew on each pass, because erasing the front entry shifts the queue.
        SerializableStashData& record = _toRestore.front();
        // One the spawner cannot make is only missing: it logs why.
        if (const auto product = _storeProductSpawner->SpawnStoreProduct(record.stashProductId, nullptr))
            InteractableStashes[record.stashIndex]->ForceAddProductToStore(product);
        // Counts down even when no unit could be made; otherwise an id without a template would
        // hold the loop at this entry for good. A count of 3 takes three passes and is erased on
        // the last.
        if (--record.count == 0)
            _toRestore.erase(_toRestore.begin());
        co_await EndOfFrame();
    }
}

void RackGroup::WrongProductTween()
{
    const auto get = [](const MeshRenderer& body) { return body.tint; };
    const auto set = [](MeshRenderer& body, Color color) { body.tint = color; };
    Tweens::Property(rackMeshRenderer, get, set, Colors::Red, 0.01f);
    Tweens::Property(rackMeshRenderer, get, set, Colors::White, 1);
}

}
