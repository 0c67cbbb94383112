#include "floor/placement/SceneObjectLoader.h"

#include "app/save/SaveLoadService.h"
#include "economy/products/StoreProductConfigs.h"
#include "floor/delivery/DeliveryModule.h"
#include "floor/placement/ObjectPlacerController.h"
#include "floor/racks/RackGroup.h"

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
                                  ObjectPlacerController& objectPlacer)
{
    _deliveryModule = deliveryModule;
    _saveLoadService = saveLoadService;
    _objectPlacer = objectPlacer;
}

void SceneObjectLoader::OnStart()
{
    RestoreAll<BoxLoaderData>();
    RestoreAll<RackLoaderData>();
    _objectPlacer->IsFloorRestored = true;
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
