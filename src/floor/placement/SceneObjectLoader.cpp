#include "floor/placement/SceneObjectLoader.h"

#include "app/save/SaveLoadService.h"
#include "economy/products/StoreProductConfigs.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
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
    SkippingBadData(Record::SaveName, [&] {
        const Json records = Json::Parse(*text);
        Log::Info("!!! {} {}", *text, records.Items().size());
        for (const Json& json : records.Items())
            SkippingBadData(Record::SaveName, [&] {
                const auto record = json.As<Record>();
                if (!IsFinite(record.position.ToVector3()) || !IsFinite(record.rotationEuler.ToVector3()))
                    throw DataError("the pose is not a number");
                Restore(record);
            });
    });
}

void SceneObjectLoader::Restore(const BoxLoaderData& record)
{
    if (record.productId.empty())
        return;
    StoreProductStruct product = StoreProductConfigs::GetStoreProduct(record.productId);
    if (product.id.empty())
        throw DataError(fmt::format("there is no product \"{}\"", record.productId));
    const Vec3 saved = record.position.ToVector3(), angles = record.rotationEuler.ToVector3();
    const Vec3 position = grounds.Contains(saved) ? saved : Vec3(0);

    if (product.productType == StoreProductStruct::ProductType::RackGroup)
        _deliveryModule->DeliveryRackBox(product, position, angles);
    if (product.productType != StoreProductStruct::ProductType::Default)
        return;
    const int most = _deliveryModule->BoxCapacity(product, DeliveryModule::BoxSize::Huge);
    product.countOnStack = std::clamp(record.productCount, 0, std::max(most, product.countOnStack));
    if (product.countOnStack != record.productCount)
        Log::Warning("No box holds {} of {}", record.productCount, product.id);
    _deliveryModule->DeliveryProductBox(product, position, angles);
}

void SceneObjectLoader::Restore(const RackLoaderData& record)
{
    const StoreProductStruct& product = StoreProductConfigs::GetStoreProduct(record.rackId);
    if (product.rackPrefab.empty())
        throw DataError(fmt::format("there is no rack \"{}\"", record.rackId));
    if (!grounds.Contains(record.position.ToVector3()))
        throw DataError("the rack is out of reach");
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
    constexpr float Room = 0.8f;
    const auto isTaken = [this](Vec3 spot) {
        return std::ranges::any_of(_deliveryModule->ProductBoxesInScene, [spot](const auto& box) {
            return glm::distance(box->node->Position(), spot) < Room;
        });
    };

    // Every start brings a fresh box. One that an earlier start left is not made into one with it: the new box goes
    // to the first free spot of its row.
    Vec3 spot = tutorialBoxTransform->Position();
    while (isTaken(spot))
        spot.x -= Room;
    if (const auto box = _deliveryModule->DeliveryProductBox(product, spot, tutorialBoxTransform->Angles()))
        box->node->Add<TutorialPointConnector>(TutorialPointType::InteractBox).Init();
}

void SceneObjectLoader::SpawnTutorialRack(const StoreProductStruct& product)
{
    const auto& catalogue = StoreProductConfigs::StoreProducts();
    const auto record = std::ranges::find_if(catalogue, [&](const StoreProductStruct& each) {
        return each.productType == StoreProductStruct::ProductType::RackGroup &&
               each.StorageType == product.StorageType;
    });
    if (record == catalogue.end() || record->rackPrefab.empty())
        return;

    const Vec3 spot = tutorialRackTransform->Position();
    RackGroup& rack = RackGroup::Create(*record, {node, spot, tutorialRackTransform->Rotation()});
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(spot, 0.1f, LayerMask::All(), Physics::Triggers::Ignore))
    {
        const Ref<RackGroup> old = collider->node->GetInParents<RackGroup>();
        if (!old || old.Get() == &rack || old->node->IsDoomed())
            continue;
        // What the player has shelved is not lost with the rack that is replaced.
        if (old->RackStruct.id == record->id)
            rack.SetStashData(old->GetStashData());
        old->node->Require<ObjectPlaceable>().RemoveFromFloor();
    }
    rack.RefreshRackData();
    for (const TutorialPointType type : {TutorialPointType::InteractStash, TutorialPointType::PriceSetter})
        rack.node->Add<TutorialPointConnector>(type).Init();
}

}
