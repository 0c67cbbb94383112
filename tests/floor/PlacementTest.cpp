/*
 * Checks where racks and boxes may be put down, what moving, selling, dropping and binning do to
 * them, and what a restart brings back. Each test starts from a booted floor, adds its objects and
 * drives them through the hands, the placer or the move panel. Whether a spot is free comes from a
 * trigger zone on the object, so frames must pass after each change of pose before the answer
 * counts. Tests that reboot compare the restored scene with the state before, and so show what was
 * saved.
 */
#include "floor/FloorTest.h"

#include "app/refs/PlayerRef.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/controls/Button.h"
#include "floor/checkout/BoxOfficeMiniGame.h"
#include "floor/checkout/BoxOfficeUI.h"
#include "floor/fixtures/InteractableGarbageBin.h"
#include "floor/input/AdaptivePlayerControl.h"
#include "floor/placement/MoveObjectUI.h"
#include "floor/placement/ObjectTriggerZone.h"
#include "floor/player/Player.h"
#include "floor/racks/InteractablePriceUI.h"
#include "floor/selection/SelectionSystemController.h"

namespace
{
class PlacementTest : public FloorTest
{
protected:
    // Boots before each test body, so the services and scene objects that the helpers look up
    // exist.
    PlacementTest() { Boot(); }

    static void Hold(InteractableObject& box)
    {
        Hands().CatchObject(box);
        RunFor(0.5);
    }

    // The node must carry an ObjectPlaceable. The move lasts until the object is put down or sold,
    // or until null is passed to the placer.
    static void Move(Node& object) { Placer().SetObjectForPlacement(object.Require<ObjectPlaceable>()); }
};

TEST_F(PlacementTest, ARackNeedsFloorWhereNothingSolidStandsAndNotTheDoorway)
{
    AddRack({4, 0, 8});
    Node& rack = *AddRack({-4, 0, 8}).node;
    // Moving anything shows every room; this one is then put where each case wants it.
    Move(*AddOpenBox(Cereal)->node);
    // The pairs of rows pin down the limits. Next to the rack at x 4, a rack at 5.05 is free and
    // one at 4.5 is not; at the far wall z 10.7 is free and 11 is not; inside the door z 1.35 is
    // free and 0.4 is not.
    const struct
    {
        const char* where;
        Vec3 position;
        float yaw;
        bool isFree;
    } spots[] = {{"mid-hall", {-3, 0, 6}, 90, true},
                 {"side by side", {5.05f, 0, 8}, 180, true},
                 {"back to back", {4, 0, 8.6f}, 0, true},
                 {"face to the wall", {0, 0, 10.7f}, 0, true},
                 {"in the wall", {0, 0, 11}, 0, false},
                 {"in another", {4.5f, 0, 8}, 180, false},
                 {"on the street", {3, 0, -3}, 0, true},
                 {"just inside the door", {0, 0, 0.4f}, 180, false},
                 {"a step from the door", {0, 0, 1.35f}, 180, true},
                 {"beside the door", {-2.3f, 0, 0.4f}, 180, true}};
    const auto& zone = *rack.Require<ObjectPlaceable>()._triggerZone;
    for (const auto& [where, position, yaw, isFree] : spots)
    {
        rack.SetPose(position, Euler(0, yaw, 0));
        // The zone learns of overlaps from physics, so its answer for the new pose is read only
        // after two frames.
        Step(2);
        EXPECT_EQ(zone.CanPlacement, isFree) << where;
    }
}

TEST_F(PlacementTest, TheGhostIsMadeOfThePartsShownWhenMovingStarts)
{
    RackGroup& rack = AddRack({4, 0, 8});
    // Only the first stash gets products, so its price tag is shown while the tag of the second
    // stays hidden.
    rack.SetStashData({{.stashIndex = 0, .stashProductId = Cereal, .count = 4}});
    RunFor(2);
    // Pairs a part's first renderer with the material it has now. The search includes inactive
    // nodes, because the hidden tag and the footprint have to be found too.
    const auto ownMaterial = [](Node& part) {
        const Ref<MeshRenderer> renderer = part.GetAllInTree<MeshRenderer>(Search::All).at(0);
        return std::pair{renderer, renderer->material};
    };
    const auto stocked = ownMaterial(*rack.InteractableStashes[0]->interactablePriceUI->node);
    const auto empty = ownMaterial(*rack.InteractableStashes[1]->interactablePriceUI->node);
    const auto footprint = ownMaterial(*rack.node->Require<ObjectPlaceable>()._triggerZone->node);
    ASSERT_FALSE(empty.first->node->IsActiveInHierarchy());

    Move(*rack.node);
    EXPECT_NE(stocked.first->material, stocked.second) << "a shown tag is part of the ghost";
    EXPECT_EQ(empty.first->material, empty.second) << "a hidden tag is not";
    EXPECT_EQ(footprint.first->material, footprint.second) << "nor is the footprint, hidden when moving starts";

    Placer().SetObjectForPlacement(nullptr);
    // Ending the move must give back the original materials, also to the parts that never joined
    // the ghost.
    for (const auto& [renderer, material] : {stocked, empty, footprint})
        EXPECT_EQ(renderer->material, material);
}

TEST_F(PlacementTest, LookingAtNoFloorRulesTheSpotOutAndThePlaceActionDoesNothing)
{
    Move(*AddRack({-4, 0, 8}).node);
    Step(2);
    // The view was never aimed at the floor, so the action finds no valid spot; the rack must stay
    // in the move instead of landing somewhere.
    Placer().OnMoveOrPlace();
    EXPECT_TRUE(Placer().CurrentPlaceableObject) << "the player looks at no floor";
    EXPECT_FALSE(Find<MoveObjectUI>()._placeButton->interactable);
}

TEST_F(PlacementTest, TwoRacksJustInsideTheDoorWouldShutTheCustomersOut)
{
    const auto pathIsOpen = [] {
        // The path leads from the street at z -3 through the door to z 6 in the hall, and only a
        // complete one counts as open.
        NavPath path;
        NavMesh::CalculatePath({0, 0, -3}, {0, 0, 6}, path);
        return path.status == PathStatus::Complete;
    };
    // The way has to be open without the racks, or finding it shut afterwards would prove nothing.
    ASSERT_TRUE(pathIsOpen());
    RackGroup& big = RackGroup::Create(Record("rackShelvingBig"), {.position = Vec3(-0.55f, 0, 0.35f)});
    RackGroup& small = AddRack({1.35f, 0, 0.35f});
    RunFor(1);
    EXPECT_FALSE(pathIsOpen());
    // Moving some other object is enough to bring the zones into play, so both standing racks can
    // be asked about their own spots.
    Move(*AddOpenBox(Cereal)->node);
    Step(2);
    for (RackGroup* rack : {&big, &small})
        EXPECT_FALSE(rack->node->Require<ObjectPlaceable>()._triggerZone->CanPlacement);
}

TEST_F(PlacementTest, QuittingInMidMoveKeepsTheOldSpot)
{
    AddRack({-4, 0, 8});
    Ref<ObjectPlaceable> moved = AddRack({4, 0, 8}).node->Require<ObjectPlaceable>();
    Move(*moved->node);
    Step(5);
    // Makes sure the reboot happens while the rack is shown at a spot where it could not stand.
    ASSERT_FALSE(moved->CanPlaced()) << "where the player looks, the rack could not be put down";
    Reboot();
    ASSERT_EQ(Racks().size(), 2u);
    // The rack was added second, so it is looked up at index 1, and it must be back at its old
    // position.
    EXPECT_EQ(Racks().at(1)->node->Position(), Vec3(4, 0, 8));
}

TEST_F(PlacementTest, ARackBoxOpensOnceAndStaysABoxUntilTheRackIsPutDown)
{
    Delivery().DeliveryRackBox(Record(Shelving), {}, {});
    Hold(*Delivery().RackFactoryInScene[0]);
    // The box is told to open in 30 successive frames, yet only one rack may come out of it.
    for (int frame = 0; frame < 30; ++frame, Step())
        Hands().OpenBox();
    EXPECT_EQ(Racks().size(), 1u);
    EXPECT_TRUE(Racks().at(0)->IsBeingMoved());
    EXPECT_FALSE(Hands().IsHandBusy());

    // The rack was never put down, so the restart must bring back its box and no rack.
    Reboot();
    EXPECT_TRUE(Racks().empty());
    EXPECT_EQ(Delivery().RackFactoryInScene.Count(), 1);
}

TEST_F(PlacementTest, ASoldBoxEarnsNothingAndLeavesEveryList)
{
    const Decimal start = Money();
    Move(*AddOpenBox(Cereal)->node);
    Find<MoveObjectUI>().SellObject();
    EXPECT_EQ(Money(), start);
    EXPECT_TRUE(Delivery().ProductBoxesInScene.IsEmpty());
    // The saved list has to be empty as well, or the sold box would return at the next start.
    EXPECT_EQ(Saved(SaveKey::PlacementObjectData).stringContainer.GetValue("BoxLoaderData"), "[]");
}

TEST_F(PlacementTest, TheBinTakesOnlyAnEmptyBox)
{
    const auto box = AddOpenBox(Cereal, 1);
    Hold(*box);
    // The box still holds one product, so the bin must leave it in the hands.
    Find<InteractableGarbageBin>().Interact();
    ASSERT_TRUE(Hands().IsHandBusy());

    box->GetProductObject();
    // Saved while the box still exists, so the empty record checked at the end can only come from
    // a later save, made when the box was thrown away.
    Placer().SavePlaceableObject();
    Find<InteractableGarbageBin>().Interact();
    RunFor(1.1);
    // The reference tests false once the box has been destroyed.
    EXPECT_FALSE(box);
    EXPECT_TRUE(Find<AdaptivePlayerControl>().enterPlacement->IsActive());
    EXPECT_TRUE(SavedRecords<BoxLoaderData>().empty());
}

TEST_F(PlacementTest, ABoxDroppedAtAWallStaysInTheHall)
{
    Service<PlayerRef>().Value().node->SetPosition({0, 0.85f, 10.65f});
    const auto box = AddOpenBox(Cereal);
    Hold(*box);
    // The premise of the test: from z 10.65 the held box reaches past 11.3, beyond the wall that
    // the hall ends at.
    ASSERT_GT(box->node->Position().z, 11.3f);
    Hands().DropCurrentObject();
    RunFor(2);
    EXPECT_LT(box->node->Position().z, 11);
    EXPECT_NEAR(box->node->Position().y, 0.16f, 0.05f);
}

/// Saved while it falls, as at the end of a placement or on quitting, a box dropped beyond the wall would come back
/// there at every start and fall out of the world again and again.
TEST_F(PlacementTest, ABoxDroppedAtAWallAndSavedAtOnceIsInTheHallAfterARestart)
{
    Service<PlayerRef>().Value().node->SetPosition({0, 0.85f, 10.65f});
    Hold(*AddOpenBox(Cereal));
    Hands().DropCurrentObject();
    // Long enough for the drop to begin but too short for the box to come to rest, so the save
    // catches it on its way.
    RunFor(0.5);
    Placer().SavePlaceableObject();
    Reboot();
    RunFor(3);
    ASSERT_EQ(Delivery().ProductBoxesInScene.Count(), 1);
    const Vec3 restored = Delivery().ProductBoxesInScene[0]->node->Position();
    EXPECT_TRUE(Bounds({-8, 0, 0}, {8, 4, 11}).Contains(restored)) << restored.y << " m high, at z " << restored.z;
}

TEST_F(PlacementTest, ABoxDroppedFromBehindARackCanBeTakenAgain)
{
    // The rack is turned a quarter so that its depth runs along x. The two spots lie on either
    // side of it, at x -4.7 and x -2.9.
    AddRack({-4, 0, 6}).node->SetAngles({0, 90, 0});
    const Vec3 behind{-4.7f, 0, 6}, before{-2.9f, 0, 6};
    StandAt(behind);
    LookAt({-3, 1, 6});
    const auto box = AddOpenBox(Cereal);
    Hold(*box);
    Hands().DropCurrentObject();
    RunFor(2);
    const auto isSeenFrom = [&](Vec3 spot) {
        StandAt(spot);
        LookAt(box->node->Position());
        const Ref<ISelectable> selection = Service<SelectionSystemController>().CurrentSelectable;
        return selection && selection->Transform() == box->node;
    };
    // One side is enough. The second spot is tried only when the box cannot be selected from the
    // first.
    EXPECT_TRUE(isSeenFrom(behind) || isSeenFrom(before)) << "in the rack, out of every sight";
}

TEST_F(PlacementTest, ARackOpenedOnTheWayToTheRegisterWaitsUntilThePlayerLeavesIt)
{
    Delivery().DeliveryRackBox(Record(Shelving), {}, {});
    Hold(*Delivery().RackFactoryInScene[0]);
    Hands().OpenBox();
    // The register is taken right after the box was opened, so the rack's move and the mini-game
    // compete for the same HUD.
    Find<BoxOfficeMiniGame>().Interact();
    RunFor(1);
    EXPECT_TRUE(Find<BoxOfficeUI>().IsRunning()) << "the way out is gone";

    Find<BoxOfficeUI>().ExitMiniGame();
    RunFor(1);
    // Leaving the register lets the waiting move go on, with its rack still in place.
    ASSERT_TRUE(Placer().CurrentPlaceableObject);
    const Node& move = *Find<AdaptivePlayerControl>().enterPlacement;
    // The button that starts a move is hidden while one is running and must return when the sale
    // ends it.
    EXPECT_FALSE(move.IsActive());
    Find<MoveObjectUI>().SellObject();
    EXPECT_TRUE(move.IsActive());
}

TEST_F(PlacementTest, ATurnAndAPlaceInOneFrameDoNotPutARackInsideAnother)
{
    AddRack({4, 0, 8}).node->SetAngles({0, 180, 0});
    Node& rack = *AddRack({-4, 0, 8}).node;
    Move(rack);
    StandAt({4, 0, 11});
    LookAt({4, 0, 8.65f});
    Step(2);
    // The racks stand 0.65 apart, back to back, which is allowed. The turn below is what makes the
    // spot invalid.
    ASSERT_TRUE(Placer().CurrentPlaceableObject->CanPlaced()) << "back to back";

    // Both calls fall into one frame, so the zone's last answer still belongs to the old angle.
    // Placing on that answer would put the turned rack inside the other; the move must go on
    // instead.
    Find<MoveObjectUI>().RotateRight();
    Find<MoveObjectUI>().PlaceObject();
    Step(2);
    ASSERT_TRUE(Placer().CurrentPlaceableObject);
    EXPECT_FALSE(Placer().CurrentPlaceableObject->CanPlaced()) << "turned, it stands in the other rack";
}

}
