#include "floor/FloorTest.h"
#include "floor/placement/SceneObjectLoader.h"

namespace
{
class FloorRestoreTest : public FloorTest
{
protected:
    static void WriteFloor(std::string boxes, std::string racks)
    {
        WriteSave(SaveKey::PlacementObjectData,
                  {.stringContainer = {{"BoxLoaderData", boxes}, {"RackLoaderData", racks}}});
    }

    static std::vector<int> ShelfCounts()
    {
        std::vector<int> counts;
        for (const Ref<InteractableStash>& shelf : Racks().at(0)->InteractableStashes)
            counts.push_back(shelf->GetCountProductInStash());
        return counts;
    }
};

TEST_F(FloorRestoreTest, GoingToTheBackgroundWritesIndentedRecords)
{
    Boot();
    Delivery().DeliveryProductBox(Record(Cereal), {3.5f, 0.25f, -2.25f}, {});
    App().SetInBackground(true);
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

TEST_F(FloorRestoreTest, QuittingBeforeOrDuringTheRestoreLosesNothing)
{
    WriteFloor("[]", R"([{"position": {"z": 7}, "rackId": "rackShelvingSmall", "stashes": [
        {"stashIndex": 0, "stashProductId": "product25", "count": 12},
        {"stashIndex": 2, "stashProductId": "product26", "count": 9}]}])");
    BootServices();

    Restart();
    Launch();
    Find<AuthInitializer>().OfflineAuth();
    ASSERT_TRUE(RunUntil([] { return !Racks().empty() && ShelfCounts()[0] > 3; }));
    ASSERT_TRUE(Racks()[0]->IsRestoring());

    Reboot();
    EXPECT_EQ(ShelfCounts(), (std::vector{12, 0, 9, 0}));
}

TEST_F(FloorRestoreTest, BadRecordsAreSkippedOrClampedAndTheRestRestored)
{
    WriteFloor(R"([7, null, {"productId": "nonsense"}, {"productId": "product25", "productCount": 99999999999},
                   {"position": {"x": 1e39}, "productId": "product25", "productCount": 1},
                   {"position": {"y": -500}, "productId": "product25", "productCount": 2000000000},
                   {"position": {"x": 2, "y": 0.2, "z": 5}, "productId": "product2", "productCount": -4}])",
               R"([{"rackId": "product25"}, {"position": {"x": 1e30}, "rackId": "rackShelvingSmall"},
                   {"position": {"z": 7}, "rackId": "rackShelvingSmall", "stashes": [
                       {"stashIndex": -1, "stashProductId": "product25", "count": 1},
                       {"stashIndex": 4, "stashProductId": "product25", "count": 1},
                       {"stashIndex": 0, "stashProductId": "product25", "count": 2000000000},
                       {"stashIndex": 1, "stashProductId": "product25", "count": -3},
                       {"stashIndex": 1, "stashProductId": "product2", "count": 3},
                       {"stashIndex": 2, "stashProductId": "nonsense", "count": 3},
                       {"stashIndex": 3, "stashProductId": "product26", "count": 2}]}])");
    Boot();
    RunFor(2);
    const auto& boxes = Delivery().ProductBoxesInScene;
    ASSERT_EQ(boxes.Count(), 2);
    EXPECT_EQ(boxes[0]->Count(), Delivery().BoxCapacity(Record(Cereal), DeliveryModule::BoxSize::Huge));
    EXPECT_GT(boxes[0]->node->Position().y, 0);
    EXPECT_TRUE(boxes[1]->IsEmpty());
    EXPECT_EQ(Racks().size(), 1u);
    EXPECT_EQ(ShelfCounts(), (std::vector{12, 0, 0, 2}));
}

TEST_F(FloorRestoreTest, AMalformedListDoesNotTakeTheOtherWithIt)
{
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
    EXPECT_EQ(boxes[0]->Count() + boxes[1]->Count(), 24);
    EXPECT_GT(glm::distance(Flat(boxes[0]->node->Position()), Flat(boxes[1]->node->Position())), 0.7f);
}
}
