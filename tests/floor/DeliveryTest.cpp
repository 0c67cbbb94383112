/*
 * Orders goods and checks when, where and in which boxes they arrive. Order fills the buy list and
 * turns it into a delivery; the tests then let game time pass and count what stands in the scene.
 * Their waits rest on the delivery time the fixture sets after booting.
 */
#include "floor/FloorTest.h"

#include "app/config/GameConfig.h"
#include "economy/delivery/BuyListModule.h"

namespace
{
class DeliveryTest : public FloorTest
{
protected:
    DeliveryTest()
    {
        Boot();
        Service<GameConfig>().DataSO().DeliveryTime = 5;
    }

    static void Order(const char* id, int boxes)
    {
        Service<BuyListModule>().AddProduct(Record(id), boxes);
        Delivery().AddBuyListToDelivery();
    }
};

TEST_F(DeliveryTest, OrdersArriveOneAfterTheOtherAndAreSavedAtOnce)
{
    Order(Cereal, 3);
    RunFor(2);
    Order(Shelving, 1);
    EXPECT_EQ(Delivery().PendingDeliveriesCount.Value(), 2);
    // Now 5.2 s after the first order. The second, placed at 2 s, starts its own 5 s only when the
    // first is done, so it is still missing at 9.7 s and there at 10.4 s.
    RunFor(3.2);
    ASSERT_EQ(Delivery().ProductBoxesInScene.Count(), 3);
    EXPECT_EQ(SavedRecords<BoxLoaderData>().size(), 3u);

    RunFor(4.5);
    EXPECT_TRUE(Delivery().RackFactoryInScene.IsEmpty());
    // The boxes stand on one another, at heights of about 0.16, 0.48 and 0.80.
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(Delivery().ProductBoxesInScene[i]->node->Position().y, 0.16f + 0.32f * float(i), 0.05f);
    RunFor(0.7);
    EXPECT_EQ(Delivery().RackFactoryInScene.Count(), 1);
    EXPECT_FALSE(Delivery().DeliveryInProgress.Value());
}

TEST_F(DeliveryTest, AHugeOrderStaysOnThePavement)
{
    Order(Cereal, 60);
    RunFor(25);
    ASSERT_EQ(Delivery().ProductBoxesInScene.Count(), 60);
    for (const Ref<InteractableProductsBox>& box : Delivery().ProductBoxesInScene)
        EXPECT_TRUE((Bounds{{-21, 0, -6.3f}, {21, 9, 0}}.Contains(box->node->Position())));
}

TEST_F(DeliveryTest, ASkipIsPaidOnceAndOnlyForARunningDelivery)
{
    const Decimal start = Money();
    Delivery().TrySkipDeliveryByMoney();
    EXPECT_EQ(Money(), start);

    Order(Cereal, 1);
    Delivery().TrySkipDeliveryByMoney();
    // The delivery is already skipped, so this call must cost nothing.
    Delivery().TrySkipDeliveryByMoney();
    EXPECT_EQ(Money(), start - Service<GameConfig>().DataSO().deliverySkipCostMoney);
    RunFor(1.1);
    EXPECT_EQ(Delivery().ProductBoxesInScene.Count(), 1);
}

TEST_F(DeliveryTest, WithoutADeliveryTimeTheBoxesComeAtOnce)
{
    Service<GameConfig>().DataSO().DeliveryTime = 0;
    // Only listed here; Order sends the whole list, which makes 2 + 1 = 3 boxes.
    Service<BuyListModule>().AddProduct(Record(Cola), 2);
    Order(Cereal, 1);
    EXPECT_EQ(Delivery().ProductBoxesInScene.Count(), 3);
    EXPECT_EQ(Delivery().PendingDeliveriesCount.Value(), 0);
}

TEST_F(DeliveryTest, ChoosesTheSmallestBoxThatHoldsTheProducts)
{
    using enum DeliveryModule::BoxSize;
    StoreProductStruct record = Record(Cereal);
    const int small = Delivery().BoxCapacity(record, Small);
    // Zero products and an exact fit both take the small box; one more than fits does not.
    for (const auto& [count, isSmall] : {std::pair(0, true), {small, true}, {small + 1, false}})
    {
        record.countOnStack = count;
        EXPECT_EQ(Delivery().GetMinBoxSizeForProduct(record) == Small, isSmall) << count;
    }
    record.countOnStack = 200;
    EXPECT_EQ(Delivery().GetMinBoxSizeForProduct(record), Huge);
}
}
