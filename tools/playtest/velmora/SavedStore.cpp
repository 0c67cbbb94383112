/*
 * Builds save data for a store in memory and writes it out for the game to load. AddRack and
 * AddBox append records whose places follow from how many are there already, so the order of calls
 * decides the layout. Provide turns the fields into save files, and Enter wraps it in a launch and
 * an offline entry. WaitForFloor then holds a scenario back until the floor can be used.
 */
#include "playtest/velmora/SavedStore.h"

#include "economy/products/StoreProductConfigs.h"
#include "engine/injection/Container.h"
#include "engine/render/AddModel.h"
#include "floor/grid/Grid.h"
#include "floor/interaction/InteractionSystemController.h"
#include "floor/products/StoreProductSpawner.h"
#include "floor/racks/RackGroup.h"
#include "floor/racks/RacksModule.h"
#include "playtest/velmora/Entrance.h"
#include "playtest/velmora/HallPlan.h"

namespace playtest::velmora
{

// Products with a rackPrefab are racks themselves and are left out.
static std::vector<std::string> GoodsFor(StorageType type)
{
    std::vector<std::string> ids;
    for (const StoreProductStruct& product : StoreProductConfigs::StoreProducts())
        if (product.rackPrefab.empty() && product.StorageType == type)
            ids.push_back(product.id);
    return ids;
}

SavedStore SavedStore::Full()
{
    SavedStore store{.money = 20'000, .level = 15};
    std::vector<StoreProductStruct> bigRacks;
    for (const StoreProductStruct& product : StoreProductConfigs::StoreProducts())
    {
        if (product.rackPrefab.ends_with("_big.glb"))
            bigRacks.push_back(product);
        // A licence shared by two products is listed twice; Provide then sets the same key to 1
        // again.
        if (!product.licenseIdForUnlock.empty())
            store.licenses.push_back(product.licenseIdForUnlock);
    }
    for (size_t i = 0; i < 30; ++i)
    {
        // The kinds repeat in a fixed cycle: with six of them, racks 0, 6 and 12 are alike.
        // PlayAisles picks its racks by that period.
        const StoreProductStruct& rack = bigRacks[i % bigRacks.size()];
        const std::vector<std::string> goods = GoodsFor(rack.StorageType);
        std::vector<std::string> shelves;
        // The size of the list is also the number of the next shelf part, so a model with Shelf0
        // to Shelf2 ends the loop at Shelf3. Goods shift by one for each shelf and rack: with five
        // goods, rack 3 gets goods 3, 4 and 0. At least one product must match the rack's storage
        // type.
        while (Model::Load(rack.rackPrefab)->FindPart(fmt::format("Shelf{}", shelves.size())))
            shelves.push_back(goods[(i + shelves.size()) % goods.size()]);
        store.AddRack(rack.id, shelves);
    }
    return store;
}

SavedStore& SavedStore::AddRack(const std::string& rackId, const std::vector<std::string>& productIds)
{
    // Read before the rack is appended, so the first rack gets spot 0. The plan must have a spot
    // left.
    const RackSpot spot = HallPlan().at(racks.size());
    RackLoaderData& rack =
        racks.emplace_back(SerializableVector3::From(spot.position), SerializableVector3{0, spot.yaw, 0}, rackId);
    const Vec3 room = AnchorSize(StoreProductConfigs::GetStoreProduct(rackId).rackPrefab, "Grid");
    for (const std::string& id : productIds)
    {
        const Vec3i cells =
            Grid::CellsIn(room, StoreProductSpawner::UnitSize(StoreProductConfigs::GetStoreProduct(id)));
        // The stash number is the count before the push, hence 0, 1, 2. A shelf with room for 4 by
        // 2 by 3 units is saved with 24.
        rack.stashes.push_back({int(rack.stashes.size()), id, cells.x * cells.y * cells.z});
    }
    return *this;
}

SavedStore& SavedStore::AddBox(const std::string& productId)
{
    constexpr int PerRow = 6;
    // Box 7 falls in column 1 of row 1, at x 3.7 and z -2.6.
    const int column = int(boxes.size()) % PerRow, row = int(boxes.size()) / PerRow;
    const SerializableVector3 position{2.5f + 1.2f * float(column), 0.17f, -1.8f - 0.8f * float(row)};
    boxes.push_back({position, {}, productId, StoreProductConfigs::GetStoreProduct(productId).countOnStack});
    return *this;
}

void SavedStore::Provide() const
{
    GameDataDictionaries progress;
    for (const std::string& id : licenses)
        progress.intContainer.SetValue(id, 1);
    ProvideSave(SaveKey::ProgressData, progress);
    ProvideSave(SaveKey::GoldData, {.intContainer = {{"_softCurrency", money}}});
    ProvideSave(SaveKey::BrolickData, {.intContainer = {{"_brolickLevel", level}}});
    ProvideSave(SaveKey::PlacementObjectData,
                {.stringContainer = {{BoxLoaderData::SaveName, Json::From(boxes).DumpIndented()},
                                     {RackLoaderData::SaveName, Json::From(racks).DumpIndented()}}});
}

void SavedStore::Enter(Playtest& test) const
{
    Launch(test);
    // The saves must be in place before EnterOffline starts the game from them.
    Provide();
    EnterOffline(test);
    WaitForFloor(test);
}

void WaitForFloor(Playtest& test)
{
    // A floor without racks passes the second condition at once.
    test.Until("the floor is restored", [] {
        return Service<InteractionSystemController>().AcceptsInput() &&
               std::ranges::none_of(Service<RacksModule>().GetSceneRackGroups(),
                                    [](const Ref<RackGroup>& rack) { return rack->IsRestoring(); });
    });
    test.Wait(0.4);
}

}
