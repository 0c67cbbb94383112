/*
 * Rebuilds the floor from two saved JSON lists, boxes first and then racks, and afterwards sets up
 * the tutorial's props. Each list is found by its record type's name, parsed, and handed record by
 * record to the Restore overload for that type. The tutorial part is a coroutine that outlasts the
 * start: it waits for the tutorial module and, if the tutorial is still to be played, makes a box
 * and a rack. Construct has to run before the start, which uses all that it stores.
 */
#include "floor/placement/SceneObjectLoader.h"

#include "app/save/SaveLoadService.h"
#include "economy/products/StoreProductConfigs.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "floor/GameLayers.h"
#include "floor/boxes/InteractableProductsBox.h"
#include "floor/delivery/DeliveryModule.h"
#include "floor/placement/ObjectPlaceable.h"
#include "floor/placement/ObjectPlacerController.h"
#include "floor/racks/RackGroup.h"
#include "ui/tutorial/TutorialModule.h"
#include "ui/tutorial/TutorialPointConnector.h"

namespace Systems::PlaceableObjectSystem
{

/// Runs `read`, and logs in place of throwing when it meets bad data.
static void SkippingBadData(std::string_view name, const std::function<void()>& read)
{
    try
    {
        read();
    }
    catch (const DataError& error)
    {
        Log::Warning("Skipped in {}: {}", name, error.what());
    }
}

void SceneObjectLoader::Construct(DeliveryModule& deliveryModule, SaveLoadService& saveLoadService,
                                  ObjectPlacerController& objectPlacer, TutorialModule& tutorialModule)
{
    _deliveryModule = deliveryModule;
    _saveLoadService = saveLoadService;
    _objectPlacer = objectPlacer;
    _tutorialModule = tutorialModule;
}

void SceneObjectLoader::OnStart()
{
    RestoreAll<BoxLoaderData>();
    RestoreAll<RackLoaderData>();
    // Set only after both lists are through. A save made earlier would hold just the part restored
    // so far.
    _objectPlacer->IsFloorRestored = true;
    SpawnTutorialObject();
}

void SceneObjectLoader::OnDestroy()
{
    _objectPlacer->IsFloorRestored = false;
}

template <class Record>
void SceneObjectLoader::RestoreAll()
{
    const auto text =
        _saveLoadService->GetData(SaveKey::PlacementObjectData).stringContainer.GetValue(Record::SaveName);
    if (!text)
        return Log::Info("!!! {} is null", Record::SaveName);
    // Two guards are nested: this one gives up the whole list when its text can't be parsed, the
    // one in the loop gives up a single record and goes on with the next.
    SkippingBadData(Record::SaveName, [&] {
        const Json records = Json::Parse(*text);
        Log::Info("!!! {} {}", *text, records.Items().size());
        for (const Json& json : records.Items())
            SkippingBadData(Record::SaveName, [&] { Restore(json.As<Record>()); });
    });
}

void SceneObjectLoader::Restore(const BoxLoaderData& record)
{
    if (record.productId.empty())
        return;
    // A copy, unlike the reference taken for racks, because the saved count is written into it
    // below.
    StoreProductStruct product = StoreProductConfigs::GetStoreProduct(record.productId);
    // An unknown id shows as a product with an empty id. The throw ends in RestoreAll's inner
    // guard, which logs it and moves on.
    if (product.id.empty())
        throw DataError(fmt::format("there is no product \"{}\"", record.productId));
    product.countOnStack = record.productCount;
    const Vec3 position = record.position.ToVector3(), angles = record.rotationEuler.ToVector3();
    if (product.productType == StoreProductStruct::ProductType::Default)
        _deliveryModule->DeliveryProductBox(product, position, angles);
    else if (product.productType == StoreProductStruct::ProductType::RackGroup)
        _deliveryModule->DeliveryRackBox(product, position, angles);
}

void SceneObjectLoader::Restore(const RackLoaderData& record)
{
    const StoreProductStruct& product = StoreProductConfigs::GetStoreProduct(record.rackId);
    // Without a prefab there is nothing to build, so the record is passed over without a log line.
    if (product.rackPrefab.empty())
        return;
    RackGroup::Create(product, {node, record.position.ToVector3(), Euler(record.rotationEuler.ToVector3())})
        .SetStashData(record.stashes);
}

Task<> SceneObjectLoader::SpawnTutorialObject()
{
    // The tutorial waits for an anchor of every type, and only then knows whether the box and the rack are needed.
    using enum TutorialPointType;
    for (const TutorialPointType type : {InteractBox, InteractStash, PriceSetter})
        node->Add<TutorialPointConnector>(type);
    Log::Info("OBJ LOADER ADD{}", _tutorialModule->IsTutorialFinished ? "True" : "False");
    co_await WaitUntil([this] { return _tutorialModule->IsInitialized; });
    Log::Info("OBJ LOADER {}", _tutorialModule->IsTutorialFinished ? "True" : "False");
    if (_tutorialModule->IsTutorialFinished)
        co_return;

    for (const Ref<TutorialPointConnector>& standIn : node->GetAll<TutorialPointConnector>())
        standIn->Remove();
    const StoreProductStruct& product = StoreProductConfigs::GetStoreProduct("product25");
    SpawnTutorialBox(product);
    SpawnTutorialRack(product);
}

void SceneObjectLoader::SpawnTutorialBox(const StoreProductStruct& product)
{
    // The box is delivered at the tutorial spot first, since the search for a free spot needs its
    // collider and rotation.
    const auto box =
        _deliveryModule->DeliveryProductBox(product, tutorialBoxTransform->Position(), tutorialBoxTransform->Angles());
    if (!box)
        return;
    // Every start brings a fresh box. One that an earlier start left is not made into one with it: the new box goes
    // to the first free spot of the rows that run from the tutorial spot towards the side wall, each row behind the
    // last, as far as the hall goes.
    if (const auto spot = FreeTutorialBoxSpot(*box))
        box->node->SetPosition(*spot);
    box->node->Add<TutorialPointConnector>(TutorialPointType::InteractBox);
}

std::optional<Vec3> SceneObjectLoader::FreeTutorialBoxSpot(const InteractableProductsBox& box) const
{
    // Both the grid's step and the least distance between the positions of two boxes.
    constexpr float Room = 0.8f;
    const Node& fresh = *box.node;
    const BoxCollider& body = fresh.Require<BoxCollider>();
    const auto isTaken = [&](Vec3 spot) {
        const bool isBoxNear = std::ranges::any_of(_deliveryModule->ProductBoxesInScene, [&](const auto& other) {
            return other.Get() != &box && glm::distance(other->node->Position(), spot) < Room;
        });
        // The collider's centre is an offset in the box's own space, so it is rotated before it is
        // added to the spot. The floor is left out, as a box resting on it could otherwise count
        // as blocked.
        const auto inTheWay =
            Physics::OverlapBox(spot + fresh.Rotation() * body.Center(), body.Size(), fresh.Rotation(),
                                LayerMask::AllBut({GameLayers::Floor}), Physics::Triggers::Ignore);
        // The fresh box already stands at the first spot, so its own colliders must not count
        // against it.
        return isBoxNear ||
               std::ranges::any_of(inTheWay, [&](const Ref<Collider>& other) { return !other->node->IsInside(fresh); });
    };
    const Vec3 first = tutorialBoxTransform->Position();
    for (Vec3 row = first; tutorialBoxRoom.Contains(row); row.z += Room)
        for (Vec3 spot = row; tutorialBoxRoom.Contains(spot); spot.x -= Room)
            if (!isTaken(spot))
                return spot;
    return std::nullopt;
}

void SceneObjectLoader::SpawnTutorialRack(const StoreProductStruct& product)
{
    const auto& catalogue = StoreProductConfigs::StoreProducts();
    // The rack is the first in the catalogue whose storage type suits the product, so catalogue
    // order decides between several.
    const auto record = std::ranges::find_if(catalogue, [&](const StoreProductStruct& each) {
        return each.productType == StoreProductStruct::ProductType::RackGroup &&
               each.StorageType == product.StorageType;
    });
    if (record == catalogue.end() || record->rackPrefab.empty())
        return;

    const Vec3 spot = tutorialRackTransform->Position();
    RackGroup& rack = RackGroup::Create(*record, {node, spot, tutorialRackTransform->Rotation()});
    // The new rack is made before the old one goes, so that shelved goods can pass straight from
    // one to the other. The small sphere finds racks whose solid colliders reach the tutorial
    // spot.
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(spot, 0.1f, LayerMask::All(), Physics::Triggers::Ignore))
    {
        const Ref<RackGroup> old = collider->node->GetInParents<RackGroup>();
        // Skips colliders that belong to no rack, the rack just made, and a rack already on its
        // way out, which a second collider of the same rack can lead to.
        if (!old || old.Get() == &rack || old->node->IsDoomed())
            continue;
        // What the player has shelved is not lost with the rack that is replaced.
        if (old->RackStruct.id == record->id)
            rack.SetStashData(old->GetStashData());
        old->node->Require<ObjectPlaceable>().RemoveFromFloor();
    }
    rack.RefreshRackData();
    for (const TutorialPointType type : {TutorialPointType::InteractStash, TutorialPointType::PriceSetter})
        rack.node->Add<TutorialPointConnector>(type);
}

}
