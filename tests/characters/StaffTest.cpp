/*
 * Hires a cashier or a merchandiser by buying a licence and checks that each does the work while
 * the player interferes. The cashier has to take over a sale that the player left at a given
 * stage. The merchandiser carries delivered boxes to racks while boxes are thrown away, sold or
 * moved and racks are lifted or destroyed. Stock is followed by counting units, with 12 in a
 * delivered box and 3 on a shelf as the usual halfway mark, and the list of boxes in the scene is
 * empty once the work is done.
 */
#include "app/timer/Bar.h"
#include "characters/TradeTest.h"
#include "characters/avatars/CharacterAvatar.h"
#include "characters/staff/MerchandiserStates.h"
#include "economy/licenses/LicenseModule.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "floor/checkout/BoxOfficeUI.h"
#include "floor/delivery/DeliveryModule.h"
#include "floor/placement/MoveObjectUI.h"
#include "floor/placement/ObjectPlaceable.h"
#include "floor/placement/ObjectPlacerController.h"

namespace
{

class Staff : public TradeTest
{
protected:
    // Buying the licence is what brings the person into the scene, under a node with the same name
    // as the licence, so the lookup works only after the purchase.
    static Ref<NPCStateMachine> Hire(const std::string& license)
    {
        Service<LicenseModule>().BuyItemById(license);
        return Scenes::FindNode(license)->Get<NPCStateMachine>();
    }

    static const auto& Boxes() { return Service<DeliveryModule>().ProductBoxesInScene; }

    static void DiscardBoxes()
    {
        // Goes over a copy, because discarding a box changes the list it came from.
        for (const auto& box : std::vector(Boxes().Items()))
            box->Discard();
    }

    static Ref<InteractableProductsBox> Deliver()
    {
        return Service<DeliveryModule>().DeliveryProductBox(StoreProductConfigs::GetStoreProduct(Cereal), {}, {});
    }

    static int UnitsOn(const RackGroup& rack)
    {
        int units = 0;
        for (const auto& shelf : rack.InteractableStashes)
            units += shelf->GetCountProductInStash();
        return units;
    }
};

// Runs the same takeover once for each stage of a sale at which the player can leave the counter.
class CashierTakingOver : public Staff, public testing::WithParamInterface<BoxOfficeMiniGame::Stage>
{
};

TEST_P(CashierTakingOver, FinishesThePlayersSaleAndServesOn)
{
    AddRack(5);
    SendCustomer(3);
    Counter().Interact();
    const auto cashier = Hire("NPC_Cashier");
    if (GetParam() == Stage::Scanning)
    {
        // Scans a single product of the three, so the sale is left half done. The other stages
        // need all of them scanned first.
        ASSERT_TRUE(RunUntilStage(Stage::Scanning));
        Scan(Counter().CurrentActiveProducts.back());
    }
    else
        ScanAll();
    if (GetParam() == Stage::PaymentTaken)
        Counter().SetMoneyFromClient(PaymentType::Cash);
    // The player is still at the counter, so the cashier has five seconds to come and must only
    // wait: the money stays at 1000.
    RunFor(5);
    const Vec3 eye = Camera::Main()->node->Position();
    for (const auto& product : Counter().CurrentActiveProducts)
    {
        // A ray from the eye towards each product must meet that product first, or a tap on it
        // would land on the cashier.
        const auto hit = Physics::Raycast({eye, Normalized(product->node->Position() - eye)});
        EXPECT_TRUE(hit && hit->node == product->node) << "she stands in the way of the player's taps";
    }
    EXPECT_EQ(Money(), 1000);

    Find<BoxOfficeUI>().ExitMiniGame();
    ASSERT_TRUE(RunUntilStage(Stage::Empty));
    // The player's sale is counted once: 3 times 6 on top of 1000. The two units left on the rack
    // bring another 12 later, which makes 1030.
    EXPECT_EQ(Money(), 1018);
    EXPECT_LT(cashier->node->DistanceTo(*Counter().BehindCashRegisterPoint), 0.1f)
        << "she serves from where she waited";
    SendCustomer(2);
    EXPECT_TRUE(RunUntil([] { return Money() == 1030; }, 60));
    EXPECT_TRUE(WasLogged("TEST NPC: StateMachine.NPC.States.Staff.IdleClientState Enter"));
}

INSTANTIATE_TEST_SUITE_P(At, CashierTakingOver,
                         testing::Values(BoxOfficeMiniGame::Stage::Scanning, BoxOfficeMiniGame::Stage::PaymentOffered,
                                         BoxOfficeMiniGame::Stage::PaymentTaken));

TEST_F(Staff, MerchandiserGetsOverLostBoxesAndShelves)
{
    DiscardBoxes();
    const auto merchandiser = Hire("NPC_Merchandiser");
    Service<LicenseModule>().BuyItemById("License_Snacks");
    // The second licence must not bring in a second merchandiser.
    EXPECT_EQ(merchandiser->node->Parent()->ChildCount(), 1);

    const auto binned = Deliver();
    const auto box = Deliver();
    RunFor(1.5);
    // Thrown away after he has had 1.5 seconds to set out, so he has to cope with losing a box and
    // turn to the other.
    binned->Discard();
    ASSERT_TRUE(RunUntilIn<FindShelfForProductState>(merchandiser));
    EXPECT_TRUE(WasLogged("No shelf for this products"));

    RackGroup& sold = AddRack(0);
    // Three of the box's 12 units are on the shelf when the rack is destroyed. They are lost with
    // it, which leaves the 9 checked below, and those all go to the next rack.
    ASSERT_TRUE(RunUntil([&] { return UnitsOn(sold) == 3; }, 30));
    const NpcIndicator& indicator = *merchandiser->CharacterAvatar().CharacterContainer().NpcIndicator;
    EXPECT_TRUE(indicator.indicator->IsActive()) << "the sad look stays once a shelf is found";
    EXPECT_FALSE(indicator.bar->node->IsActive());
    sold.node->Destroy();
    RunFor(2);
    EXPECT_EQ(box->Count(), 9);

    const RackGroup& rack = AddRack(0, {3, 0, 9});
    EXPECT_TRUE(RunUntil([] { return Boxes().IsEmpty(); }, 60));
    EXPECT_EQ(UnitsOn(rack), 9);
    EXPECT_TRUE(RunUntilIn<FindProductsBoxState>(merchandiser, 1));
}

TEST_F(Staff, MerchandiserTakesTheNextBoxAfterOneIsSold)
{
    for (const auto& box : std::vector(Boxes().Items()))
        box->Discard();
    const auto sold = Deliver();
    Service<Systems::PlaceableObjectSystem::ObjectPlacerController>().SetObjectForPlacement(
        sold->node->Require<Systems::PlaceableObjectSystem::ObjectPlaceable>());
    Find<MoveObjectUI>().SellObject();
    Deliver();
    Hire("NPC_Merchandiser");
    Service<LicenseModule>().BuyItemById("License_Snacks");
    const RackGroup& rack = AddRack(0);
    EXPECT_TRUE(RunUntil([] { return Boxes().IsEmpty(); }, 30));
    // The sold box adds nothing: 12 is the content of the second box alone.
    EXPECT_EQ(UnitsOn(rack), 12);
}

TEST_F(Staff, MerchandiserPicksUpABoxWithoutWaitingAtIt)
{
    const auto merchandiser = Hire("NPC_Merchandiser");
    const auto box = Deliver();
    ASSERT_TRUE(RunUntilIn<TakeProductsBoxState>(merchandiser));
    ASSERT_TRUE(RunUntil([&] { return merchandiser->node->DistanceTo(*box->node) < 1; }, 30));
    // The clock starts when he is within a metre, so the length of the walk does not matter.
    const double near = Time::Now();
    ASSERT_TRUE(RunUntil([&] { return box->IsTaken; }, 30));
    // The last metre, a look at the box and a fifth of a second before the hands close on it.
    EXPECT_LT(Time::Now() - near, 1.5);
}

TEST_F(Staff, MerchandiserGoesAfterABoxMovedWhileHeWalksToIt)
{
    DiscardBoxes();
    const auto merchandiser = Hire("NPC_Merchandiser");
    AddRack(0);
    const auto box = Deliver();
    ASSERT_TRUE(RunUntilIn<TakeProductsBoxState>(merchandiser));
    RunFor(1.5);
    box->node->SetPosition(box->node->Position() + Vec3(0, 0, 4)); // Put down elsewhere by the player.
    ASSERT_TRUE(RunUntil([&] { return box->IsTaken; }, 30));
    EXPECT_LT(merchandiser->node->DistanceTo(*box->node), 1.5f) << "the box flew into his hands";
}

TEST_F(Staff, MerchandiserStopsFillingARackThatIsLifted)
{
    const auto merchandiser = Hire("NPC_Merchandiser");
    const RackGroup& rack = AddRack(0);
    // Read before any time passes, while the box is still full, to have the total for the end.
    const int units = Deliver()->Count();
    ASSERT_TRUE(RunUntil([&] { return UnitsOn(rack) == 3; }, 60));
    auto& placeable = rack.node->Require<ObjectPlaceable>();
    placeable.MovementEnable(true);
    // He must drop the lifted rack within a second and look for another shelf, without putting
    // down a fourth unit.
    EXPECT_TRUE(RunUntilIn<FindShelfForProductState>(merchandiser, 1));
    EXPECT_EQ(UnitsOn(rack), 3);

    // Once the rack is put down, he goes on with the same box until it is empty.
    placeable.MovementEnable(false);
    EXPECT_TRUE(RunUntil([] { return Boxes().IsEmpty(); }, 60));
    EXPECT_EQ(UnitsOn(rack), units);
}

TEST_F(Staff, MerchandiserFollowsARackMovedWhileHeBringsTheBox)
{
    const auto merchandiser = Hire("NPC_Merchandiser");
    RackGroup& rack = AddRack(0);
    Deliver();
    ASSERT_TRUE(RunUntilIn<PutProductsOnTheShelfState>(merchandiser, 60));
    RunFor(0.3);
    // He entered the state 0.3 seconds ago and is still carrying the box, so he must change his
    // way to end up beside the rack's new place.
    rack.node->SetPosition({3, 0, 9});
    ASSERT_TRUE(RunUntil([&] { return UnitsOn(rack) > 0; }, 60));
    EXPECT_LT(merchandiser->node->DistanceTo(*rack.node), 2);
}

TEST_F(Staff, MerchandiserWaitsForTheNextBoxAndGoesForThatOne)
{
    DiscardBoxes();
    const auto merchandiser = Hire("NPC_Merchandiser");
    // With no box in the scene, he spends these three seconds searching.
    RunFor(3);
    const auto box = Deliver();
    // No step has run since the delivery, so the change of state must happen within that call. The
    // cast gives null for any other state.
    EXPECT_TRUE(std::dynamic_pointer_cast<TakeProductsBoxState>(merchandiser->GetState())) << "at once";
    EXPECT_EQ(std::dynamic_pointer_cast<NPCMerchandiser>(merchandiser->NpcBehaviour())->TargetInteractableBox, box);
    EXPECT_TRUE(WasLogged("TEST NPC: EXIT - StateMachine.NPC.States.Staff.FindProductsBoxState"));
    EXPECT_TRUE(WasLogged("TEST NPC: ENTER - StateMachine.NPC.States.Staff.TakeProductsBoxState"));
}

}
