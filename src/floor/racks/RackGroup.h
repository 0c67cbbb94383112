#pragma once

#include "app/Namespaces.h"
#include "floor/products/StoreProductObject.h"
#include "floor/racks/SerializableStashData.h"

namespace engine
{
class MeshRenderer;
}
class RackSign;
class RacksModule;
class StoreProductSpawner;

namespace GamePlayMech
{

/// A rack in the hall, and the shelves that it is made of.
class RackGroup : public Behaviour
{
public:
    /// Makes the rack of a catalogue record.
    static RackGroup& Create(const StoreProductStruct& record, const Placement& placement = {});
    void Construct(RacksModule& racksModule, StoreProductSpawner& productSpawner,
                   ObjectPlacerController& placerController);

    // Each of these answers for the first shelf that fits, or is empty.
    Ref<StoreProductObject> FindProductInRack(std::string_view idProduct) const;
    Ref<StoreProductObject> GetFirstOrDefaultProductInRack() const;
    Ref<InteractableStash> GetNotEmptyInteractableStash() const;
    Ref<InteractableStash> GetFreeOrDefaultRackStash(const StoreProductObject& storeProductObject) const;
    bool HaveProductsInRack() const { return bool(GetNotEmptyInteractableStash()); }
    /// The player is looking for a place for it.
    bool IsBeingMoved() const;

    /// Has the floor saved once the shelves have been left alone for a while.
    void RefreshRackData();
    /// Counts in what SetStashData has yet to put back.
    std::vector<SerializableStashData> GetStashData() const;
    /// Puts the products back, one a frame.
    Task<> SetStashData(std::vector<SerializableStashData> stashDataList);
    bool IsRestoring() const { return !_toRestore.empty(); }
    void WrongProductTween();
    void UpdateStashesStorageType();

    StoreProductStruct RackStruct;
    std::vector<Ref<InteractableStash>> InteractableStashes;
    ::StorageType StorageType = ::StorageType::Type_1;
    Ref<RackSign> rackSign;
    bool isBigRack = false;
    std::string fullKeyLocalizationRackName;
    Ref<MeshRenderer> rackMeshRenderer;
    bool IsInited = false;

private:
    void OnDisable() override;
    Task<> Init();
    void DelaySaveForOptimized();

    std::vector<SerializableStashData> _toRestore;
    Ref<ObjectPlaceable> _objectPlaceable;
    Ref<RacksModule> _racksModule;
    Ref<ObjectPlacerController> _placerController;
    StoreProductSpawner* _storeProductSpawner = nullptr;
};

}
