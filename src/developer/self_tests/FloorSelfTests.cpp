/*
 * Builds a display of racks stocked with the products of the catalogue. StoreProductsAutoTest puts
 * up the racks and gives each a RackGroupTest, which in turn adds a GridSystemTest to the node of
 * every shelf. That one fills its shelf's grid over time, so the work is handed down one level at
 * each OnStart.
 */
#include "developer/self_tests/FloorSelfTests.h"

#include "economy/products/StoreProductConfigs.h"
#include "floor/grid/Grid.h"
#include "floor/racks/InteractableStash.h"
#include "floor/racks/RackGroup.h"

namespace Tests
{

GridSystemTest::GridSystemTest(Grid& grid, Template gridObject) : grid(grid), gridObject(std::move(gridObject)) {}

GridObject& GridSystemTest::CreateGridObject() const
{
    return Instantiate<GridObject>(gridObject, {.parent = grid->node});
}

Routine GridSystemTest::Fill()
{
    // A template has no size until it is built.
    const Ref<GridObject> sample = CreateGridObject();
    // The cells take the size of the object, so this has to happen before the first copy is added.
    grid->SetCellSize(sample->Size());
    sample->node->Destroy();

    // Asked again after each pause, so the loop goes by the cells that are left and not by a count
    // fixed beforehand.
    while (grid->GetFreeCellCount() > 0)
    {
        const Ref<GridObject> copy = CreateGridObject();
        copy->node->SetPosition(grid->Add(copy, false)).SetLocalRotation(NoRotation);
        co_await Seconds(0.1);
    }
}

void RackGroupTest::Init(RackGroup& rack, Template prefab)
{
    // OnStart reads both fields, so this has to be called before it runs.
    rackGroup = rack;
    gridObjectPrefab = std::move(prefab);
}

void RackGroupTest::OnStart()
{
    for (const Ref<InteractableStash>& shelf : rackGroup->InteractableStashes)
        shelf->node->Add<GridSystemTest>(*shelf->grid, gridObjectPrefab);
}

void StoreProductsAutoTest::SpawnAllAutoRackGroupTest()
{
    for (int index = 0; const StoreProductStruct& record : StoreProductConfigs::StoreProducts())
    {
        // The index also advances for records that are skipped below, which leaves a gap in the
        // row: if the second of three is not Default, the others stand at 0 and 2 times the
        // distance.
        const Vec3 place = distanceBetweenRacksGroup * float(index++);
        if (record.productType != StoreProductStruct::ProductType::Default)
            continue;
        const auto spawn = [&](const Template& prefab, Vec3 position) {
            CreateRackGroupTest(record.id, Instantiate<RackGroup>(prefab, {node, position, NoRotation}),
                                Templates::Find(record.visualPrefab));
        };
        // A storage type without an entry in either map makes `at` throw, which ends the whole
        // run.
        spawn(rackGroupPrefabsByType.at(record.StorageType), place);
        spawn(bigRackGroupPrefabsByType.at(record.StorageType), place + distanceBetweenBigAndSmallRackGroup);
    }
}

RackGroupTest& StoreProductsAutoTest::CreateRackGroupTest(const std::string& testName, RackGroup& rackGroup,
                                                          Template storeProductObjectPrefab)
{
    auto& test = node->Child("RackGroupTest: " + testName).Add<RackGroupTest>();
    test.Init(rackGroup, std::move(storeProductObjectPrefab));
    return test;
}

}
