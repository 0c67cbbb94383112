#pragma once

#include "app/Namespaces.h"
#include "economy/products/StoreProductStruct.h"
#include "engine/Engine.h"

#include <map>

/// They let a developer see at a glance whether every product fits its shelves.
namespace Tests
{

/// Fills a grid with copies of one object, ten a second.
class GridSystemTest : public Behaviour
{
public:
    GridSystemTest(Grid& grid, Template gridObject);
    GridObject& CreateGridObject() const;

    Ref<Grid> grid;
    /// Carries a GridObject.
    Template gridObject;

private:
    void OnStart() override { Fill(); }
    Routine Fill();
};

/// Fills every shelf of a rack.
class RackGroupTest : public Behaviour
{
public:
    void Init(RackGroup& rack, Template prefab);

    Ref<RackGroup> rackGroup;
    Template gridObjectPrefab;

private:
    void OnStart() override;
};

/// Puts up a small and a big rack for each product of the catalogue.
class StoreProductsAutoTest : public Behaviour
{
public:
    void SpawnAllAutoRackGroupTest();
    RackGroupTest& CreateRackGroupTest(const std::string& testName, RackGroup& rackGroup,
                                       Template storeProductObjectPrefab);

    Vec3 distanceBetweenRacksGroup{0};
    Vec3 distanceBetweenBigAndSmallRackGroup{-5, 0, 0};
    std::map<StorageType, Template> rackGroupPrefabsByType;
    std::map<StorageType, Template> bigRackGroupPrefabsByType;

private:
    void OnStart() override { SpawnAllAutoRackGroupTest(); }
};

}
