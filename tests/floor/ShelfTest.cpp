/*
 * Fills the shelves of one rack from product boxes and checks counts, refusals, price tags and
 * saved records. The fixture boots the store and keeps the rack's second shelf, index 1, as the
 * one under test. Filling is a task that moves units while simulated time runs, so tests either
 * wait for it to finish or let a chosen time pass and look at it halfway.
 */
#include "floor/FloorTest.h"

#include "engine/render/MeshRenderer.h"
#include "engine/widgets/text/Label.h"
#include "floor/grid/Grid.h"
#include "floor/racks/InteractablePriceUI.h"

namespace
{
class ShelfTest : public FloorTest
{
protected:
    ShelfTest()
    {
        Boot();
        rack = AddRack();
        shelf = rack->InteractableStashes[1];
    }

    // Returns when the filling task ends, which need not mean an empty box: a full shelf, a
    // refusal or a closed box ends it too. A failed assertion here leaves only this helper, and
    // the calling test goes on.
    void Empty(Ref<InteractableProductsBox> box) const
    {
        const Task<> filling = shelf->SetInteractableBox(box);
        ASSERT_TRUE(RunUntil([&] { return filling.IsDone(); }));
    }

    Ref<RackGroup> rack;
    Ref<InteractableStash> shelf;
};

TEST_F(ShelfTest, OpensABoxThenTakesFromItUntilStoppedOrFull)
{
    const auto box = AddOpenBox(Cereal, 8);
    box->isOpen.Set(false);
    // The first use of a closed box only opens it, so the shelf is still empty afterwards.
    Empty(box);
    EXPECT_TRUE(box->isOpen.Value() && shelf->IsEmpty());

    // The task is not awaited here: 0.3 s is enough for two units, and the further second shows
    // that none follow after the stop.
    shelf->SetInteractableBox(box);
    RunFor(0.3);
    shelf->StopInteracting();
    RunFor(1);
    EXPECT_EQ(shelf->GetCountProductInStash(), 2);

    const auto second = AddOpenBox(Cereal);
    Empty(second);
    EXPECT_FALSE(shelf->HaveFreePlaces());
    // The shelf has 12 cells and holds 2 units, so 10 of the second box's 12 go in and 2 stay.
    EXPECT_EQ(second->Count(), 2);
    EXPECT_EQ(second->_productPresent->countText->Text(), "X 2");
    EXPECT_EQ(Service<RacksModule>().FindNotEmptyRackStash(), shelf);
    EXPECT_EQ(Service<RacksModule>().FindFreeRackStash(*box->ProductObjects[0]), rack->InteractableStashes[0]);
}

TEST_F(ShelfTest, RefusesAnotherStorageTypeOrASecondKind)
{
    Empty(AddOpenBox(Cereal, 1));
    // Cola fails on storage type. Pasta can stand on this rack, as a later test does with it, and
    // fails only because the shelf already holds Cereal.
    for (const char* id : {Cola, Pasta})
    {
        const auto box = AddOpenBox(id);
        EXPECT_FALSE(shelf->CanPutProduct(*box->ProductObjects[0]));
        Empty(box);
        Step(2);
        EXPECT_EQ(box->Count(), 12);
        EXPECT_LT(rack->rackMeshRenderer->tint.g, 0.2f);
        // The refusal tint fades within this time, so the next product also starts from a white
        // rack.
        RunFor(1.1);
        EXPECT_EQ(rack->rackMeshRenderer->tint, Colors::White);
    }
}

TEST_F(ShelfTest, AProductTakenInMidAirStillFreesItsCell)
{
    shelf->SetInteractableBox(AddOpenBox(Cereal, 1));
    // After one frame the unit is still on its way, yet it already holds a cell and the tag is
    // shown.
    Step();
    EXPECT_TRUE(shelf->interactablePriceUI->node->IsActive());
    shelf->DequeFirstOrDefaultStoreProduct()->node->Destroy();
    EXPECT_EQ(shelf->grid->GetFreeCellCount(), 12);
    EXPECT_FALSE(shelf->interactablePriceUI->node->IsActive());
    EXPECT_FALSE(shelf->DequeFirstOrDefaultStoreProduct());
}

TEST_F(ShelfTest, EveryUnitCostsWhatTheTagShows)
{
    // This box is made before the price changes and shelved after it, while the other unit is
    // already on the shelf. Both must end up at 2.5, and the price set for Pasta must not touch
    // them.
    const auto older = AddOpenBox(Cereal, 1);
    Empty(AddOpenBox(Cereal, 1));
    Service<StoreProductConfigs>().PriceProperty().Set(Cereal, Decimal(2.5f));
    Service<StoreProductConfigs>().PriceProperty().Set(Pasta, 9);
    Empty(older);
    EXPECT_EQ(shelf->interactablePriceUI->productPrice->Text(), "2.5");
    for (int unit = 0; unit < 2; ++unit)
        EXPECT_EQ(shelf->DequeFirstOrDefaultStoreProduct()->Price, Decimal(2.5f));
    EXPECT_EQ(Saved(SaveKey::StoreProducts).floatContainer.GetValue(Cereal), 2.5f);
}

TEST_F(ShelfTest, ANewPriceReachesTheTagsAndUnitsOfItsOwnProductOnly)
{
    Empty(AddOpenBox(Cereal, 2));
    const Ref<InteractableStash> pastaShelf = rack->InteractableStashes[2];
    const Task<> filling = pastaShelf->SetInteractableBox(AddOpenBox(Pasta, 1));
    ASSERT_TRUE(RunUntil([&] { return filling.IsDone(); }));
    // Taken before the first change, so that any effect of a Cereal price on the other shelf shows
    // up as a difference.
    const std::string pastaTag = pastaShelf->interactablePriceUI->productPrice->Text();
    const Decimal pastaPrice = pastaShelf->FirstOrDefaultStoreProduct()->Price;

    const std::pair<Decimal, const char*> cases[] = {
        {Decimal(3), "3"}, {Decimal(2.5f), "2.5"}, {Decimal(4.25f), "4.25"}};
    for (const auto& [price, shown] : cases)
    {
        Service<StoreProductConfigs>().PriceProperty().Set(Cereal, price);
        EXPECT_EQ(shelf->interactablePriceUI->productPrice->Text(), shown);
        EXPECT_EQ(shelf->FirstOrDefaultStoreProduct()->Price, price);
        EXPECT_EQ(pastaShelf->interactablePriceUI->productPrice->Text(), pastaTag);
        EXPECT_EQ(pastaShelf->FirstOrDefaultStoreProduct()->Price, pastaPrice);
    }
}

TEST_F(ShelfTest, SavesFiveSecondsAfterTheLastChange)
{
    Empty(AddOpenBox(Cereal, 5));
    RunFor(3);
    // Taking a unit restarts the wait. At 4.5 s after it, 7.5 s after the filling, nothing is
    // saved yet; at 5.5 s the record is there, with 5 - 1 = 4 units.
    shelf->DequeFirstOrDefaultStoreProduct();
    RunFor(4.5);
    EXPECT_TRUE(SavedRecords<RackLoaderData>().empty());
    RunFor(1);
    const std::vector<SerializableStashData> expected{{0, "", 0}, {1, Cereal, 4}, {2, "", 0}, {3, "", 0}};
    EXPECT_EQ(SavedRecords<RackLoaderData>().at(0).stashes, expected);
    EXPECT_EQ(SavedRecords<BoxLoaderData>().at(0).productCount, 0);
}
}
