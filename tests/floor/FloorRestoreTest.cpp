/*
 * Saves the floor, starts the game again and checks that boxes and racks come back as they were,
 * including from damaged saves and interrupted starts. Tests either write the save by hand with
 * WriteFloor before booting, or change a running floor, save it and call Reboot. Boxes and racks
 * are two JSON texts inside one save entry. Since a restart keeps nothing but the save, whatever a
 * test wants back must have been saved before it.
 */
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "floor/FloorTest.h"
#include "floor/GameLayers.h"
#include "floor/delivery/DeliveryShop.h"
#include "floor/placement/SceneObjectLoader.h"
#include "floor/player/Player.h"

namespace
{
class FloorRestoreTest : public FloorTest
{
protected:
    // Takes the two lists as raw text, so that a test can also write records or whole lists that
    // are not valid.
    static void WriteFloor(std::string boxes, std::string racks)
    {
        WriteSave(SaveKey::PlacementObjectData,
                  {.stringContainer = {{"BoxLoaderData", boxes}, {"RackLoaderData", racks}}});
    }

    // Counts the products on each shelf of the first rack, in shelf order. There must be a rack,
    // as at(0) throws on an empty list.
    static std::vector<int> ShelfCounts()
    {
        std::vector<int> counts;
        for (const Ref<InteractableStash>& shelf : Racks().at(0)->InteractableStashes)
            counts.push_back(shelf->GetCountProductInStash());
        return counts;
    }
};

TEST_F(FloorRestoreTest, ASaveWritesIndentedRecords)
{
    Boot();
    // Saved before a frame runs, so the box has had no time to fall. The coordinates are exact in
    // binary and print without rounding digits.
    Delivery().DeliveryProductBox(Record(Cereal), {3.5f, 0.25f, -2.25f}, {});
    Placer().SavePlaceableObject();
    EXPECT_EQ(Saved(SaveKey::PlacementObjectData).stringContainer.GetValue("BoxLoaderData"), R"([
  {
    "position": {
      "x": 3.5,
      "y": 0.25,
      "z": -2.25
    },
    "rotationEuler": {
      "x": 0.0,
      "y": 0.0,
      "z": 0.0
    },
    "productId": "product25",
    "productCount": 12
  }
])");
}

TEST_F(FloorRestoreTest, ABoxCarriedElsewhereIsSavedWhereItWasLeft)
{
    Boot();
    RackGroup& rack = AddRack({4, 0, 8});
    const auto box = AddOpenBox(Cereal);
    RunFor(1);
    Hands().CatchObject(*box);
    RunFor(0.5);
    Hands().DropCurrentObject();
    RunFor(2);
    const Vec3 left = box->node->Position();
    // The box has to lie well away from the delivery point, or coming back there would look like
    // coming back where it was left.
    ASSERT_GT(glm::distance(Flat(left), Flat(Find<DeliveryShop>().deliveryPoint->Position())), 2.0f);
    // The rack's shelves change, and it saves the floor 5 s later.
    rack.SetStashData({{.stashIndex = 0, .stashProductId = Pasta, .count = 1}});
    // Outlasts the 5 s delay, so the rack's own save is what records the box; the test never saves
    // by itself.
    RunFor(6);

    Reboot();
    ASSERT_EQ(Delivery().ProductBoxesInScene.Count(), 1);
    EXPECT_LT(glm::distance(Delivery().ProductBoxesInScene[0]->node->Position(), left), 0.05f);
}

TEST_F(FloorRestoreTest, QuittingBeforeOrDuringTheRestoreLosesNothing)
{
    WriteFloor("[]", R"([{"position": {"z": 7}, "rackId": "rackShelvingSmall", "stashes": [
        {"stashIndex": 0, "stashProductId": "product25", "count": 12},
        {"stashIndex": 2, "stashProductId": "product26", "count": 9}]}])");
    // Starts the services without going on to the floor, so the restart below is a quit before the
    // restore.
    BootServices();

    Restart();
    Launch();
    Find<AuthInitializer>().OfflineAuth();
    // Stops as soon as the first shelf holds more than 3 of its 12 products. The check for a rack
    // comes first because ShelfCounts needs one.
    ASSERT_TRUE(RunUntil([] { return !Racks().empty() && ShelfCounts()[0] > 3; }));
    // Makes sure the next restart really falls in the middle of the restore.
    ASSERT_TRUE(Racks()[0]->IsRestoring());

    Reboot();
    // Shelves 1 and 3 are not in the save and stay empty; a save made of the half-filled rack
    // would show fewer than 12 on the first.
    EXPECT_EQ(ShelfCounts(), (std::vector{12, 0, 9, 0}));
}

TEST_F(FloorRestoreTest, BadRecordsAreSkippedAndTheRestRestored)
{
    // Of the five box records only the last names a product, and its count of -4 gives an empty
    // box. The first rack record names a product instead of a rack and makes none. In the second,
    // places -1 and 4 lie outside the four shelves.
    WriteFloor(R"([7, null, {"productId": "nonsense"}, {"productId": ""},
                   {"position": {"x": 2, "y": 0.2, "z": 5}, "productId": "product2", "productCount": -4}])",
               R"([{"rackId": "product25"},
                   {"position": {"z": 7}, "rackId": "rackShelvingSmall", "stashes": [
                       {"stashIndex": -1, "stashProductId": "product25", "count": 1},
                       {"stashIndex": 4, "stashProductId": "product25", "count": 1},
                       {"stashIndex": 0, "stashProductId": "product25", "count": 14},
                       {"stashIndex": 1, "stashProductId": "product25", "count": -3},
                       {"stashIndex": 1, "stashProductId": "product2", "count": 3},
                       {"stashIndex": 2, "stashProductId": "nonsense", "count": 3},
                       {"stashIndex": 3, "stashProductId": "product26", "count": 2}]}])");
    Boot();
    RunFor(2);
    const auto& boxes = Delivery().ProductBoxesInScene;
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_TRUE(boxes[0]->IsEmpty());
    EXPECT_TRUE(WasLogged("there is no product \"nonsense\""));
    EXPECT_EQ(Racks().size(), 1u);
    EXPECT_FALSE(WasLogged("Skipped in RackLoaderData"));
    // What a shelf has no cell for is stacked on its first product, as saved.
    EXPECT_EQ(ShelfCounts(), (std::vector{14, 3, 0, 2}));
}

TEST_F(FloorRestoreTest, WhatWasSavedOutsideTheGroundsComesBackWhereItWasSaved)
{
    WriteFloor(R"([{"position": {"x": 30, "y": 0.25, "z": 3}, "productId": "product25", "productCount": 5},
                   {"position": {"x": 3, "y": 0.25, "z": -20}, "productId": "rackShelvingSmall", "productCount": 1}])",
               R"([{"position": {"x": 40, "z": 3}, "rackId": "rackShelvingSmall", "stashes": [
                   {"stashIndex": 0, "stashProductId": "product25", "count": 4}]}])");
    Boot();
    RunFor(1);
    ASSERT_EQ(Delivery().ProductBoxesInScene.Count(), 1);
    // Height is left out of the comparison, as a box may settle after it is placed.
    EXPECT_EQ(Flat(Delivery().ProductBoxesInScene[0]->node->Position()), Vec3(30, 0, 3));
    // A box record that holds a rack's id comes back among the rack boxes, not the product boxes.
    ASSERT_EQ(Delivery().RackFactoryInScene.Count(), 1);
    EXPECT_EQ(Flat(Delivery().RackFactoryInScene[0]->node->Position()), Vec3(3, 0, -20));
    ASSERT_EQ(Racks().size(), 1u);
    EXPECT_EQ(Racks()[0]->node->Position(), Vec3(40, 0, 3));
    EXPECT_EQ(ShelfCounts()[0], 4);

    // Saving again must not drop the rack for standing outside.
    Placer().SavePlaceableObject();
    ASSERT_EQ(SavedRecords<RackLoaderData>().size(), 1u);
    EXPECT_EQ(SavedRecords<RackLoaderData>()[0].stashes.at(0).count, 4);
}

TEST_F(FloorRestoreTest, AMalformedListDoesNotTakeTheOtherWithIt)
{
    // The box list breaks off in the middle, while the rack list is whole. Each is parsed by
    // itself, so the rack still comes.
    WriteFloor("[{\"position\":", R"([{"position": {"z": 7}, "rackId": "rackShelvingSmall"}])");
    Boot();
    EXPECT_TRUE(WasLogged("Skipped in BoxLoaderData"));
    EXPECT_EQ(Racks().size(), 1u);
}

TEST_F(FloorRestoreTest, EveryStartInTheTutorialAddsAFreshBoxBesideThoseLeftBefore)
{
    WriteTutorialIndex(1);
    Boot();
    ASSERT_EQ(Delivery().ProductBoxesInScene.Count(), 1);
    RunFor(1);
    Placer().SavePlaceableObject();

    Reboot();
    const auto& boxes = Delivery().ProductBoxesInScene;
    ASSERT_EQ(boxes.Count(), 2);
    // Two boxes of 12. Adding them up leaves open which of the two is the older.
    EXPECT_EQ(boxes[0]->Count() + boxes[1]->Count(), 24);
    EXPECT_GT(glm::distance(Flat(boxes[0]->node->Position()), Flat(boxes[1]->node->Position())), 0.7f);
}

TEST_F(FloorRestoreTest, TutorialBoxesOfManyUnfinishedStartsAllStandInTheHallWithinReach)
{
    constexpr int Starts = 14;
    WriteTutorialIndex(1);
    Boot();
    // The first Boot brings one box and each of the 13 rounds another. Saving before the reboot
    // carries the earlier ones over.
    for (int start = 1; start < Starts; ++start)
    {
        RunFor(1);
        Placer().SavePlaceableObject();
        Reboot();
    }
    const auto& boxes = Delivery().ProductBoxesInScene;
    ASSERT_EQ(boxes.Count(), Starts);
    const Vec3 start = Find<Player>().node->Position();
    for (int i = 0; i < boxes.Count(); ++i)
    {
        const Node& box = *boxes[i]->node;
        const BoxCollider& body = box.Require<BoxCollider>();
        // The collider's centre is an offset in the box's own space, so it is turned with the box
        // before being added.
        const auto walls = Physics::OverlapBox(box.Position() + box.Rotation() * body.Center(), body.Size(),
                                               box.Rotation(), LayerMask::Of({GameLayers::Wall}));
        EXPECT_TRUE(walls.empty()) << "box " << i << " stands in a wall";
        EXPECT_TRUE(Bounds({-8, 0, 0}, {8, 4, 11}).Contains(box.Position())) << "box " << i << " is out of the hall";
        NavPath path;
        // A path may end short of its goal, so what counts is how near its last corner comes to
        // the box.
        NavMesh::CalculatePath(start, Flat(box.Position()), path);
        ASSERT_FALSE(path.corners.empty());
        EXPECT_LT(glm::distance(Flat(path.corners.back()), Flat(box.Position())), 1.0f) << "box " << i;
        // Compares each pair once.
        for (int j = 0; j < i; ++j)
            EXPECT_GT(glm::distance(box.Position(), boxes[j]->node->Position()), 0.7f) << i << " and " << j;
    }
}

TEST_F(FloorRestoreTest, ABoxKeepsTheProductItWasMadeWithSoThatOneEmptiedComesBackOnceEmptyAndThenNoMore)
{
    Boot();
    StoreProductStruct two = Record(Cereal);
    two.countOnStack = 2;
    const auto box = Delivery().DeliveryProductBox(two, {2, 0.25f, 5}, {});
    RunFor(1);
    box->GetProductObject()->node->Destroy();
    // Asks for a product again, so this removes the second of the two.
    box->GetProductObject()->node->Destroy();
    Placer().SavePlaceableObject();
    ASSERT_EQ(SavedRecords<BoxLoaderData>().size(), 1u);
    EXPECT_EQ(SavedRecords<BoxLoaderData>()[0].productId, Cereal);
    EXPECT_EQ(SavedRecords<BoxLoaderData>()[0].productCount, 0);

    Reboot();
    ASSERT_EQ(Delivery().ProductBoxesInScene.Count(), 1);
    EXPECT_TRUE(Delivery().ProductBoxesInScene[0]->IsEmpty());
    // This time the box was restored empty and has no product to name, so it is saved with an
    // empty id. The next start makes no box from such a record.
    Placer().SavePlaceableObject();
    ASSERT_EQ(SavedRecords<BoxLoaderData>().size(), 1u);
    EXPECT_EQ(SavedRecords<BoxLoaderData>()[0].productId, "");

    Reboot();
    EXPECT_EQ(Delivery().ProductBoxesInScene.Count(), 0);
}
}
