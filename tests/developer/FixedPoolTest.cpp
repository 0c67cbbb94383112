/*
 * Checks that a pool lends the first free object among its first amountToPool entries, and null
 * when none is left.
 */
#include "developer/small_behaviours/FixedPools.h"
#include "engine/EngineTest.h"

using FixedPoolTest = EngineTest;

TEST_F(FixedPoolTest, HandsOutOnlyFreeOnesOfItsFirstAmount)
{
    auto& pool = NewNode("Pool").Add<ObjectPoolTrashBags>();
    pool.objectToPool = {"Bag", [](Node&) {}};
    pool.amountToPool = 2;
    // Stands in the list before the first frame, so it keeps entry 0 and the pool's own two
    // follow: 1 + 2 = 3.
    const Ref<Node> placedEarlier = NewNode("Placed").SetActive(false);
    pool.pooledObjects.push_back(placedEarlier);
    Step();
    ASSERT_EQ(pool.pooledObjects.size(), 3u);
    EXPECT_FALSE(pool.pooledObjects[1]->IsActive());
    EXPECT_EQ(&ObjectPoolTrashBags::Instance(), &pool);

    for (const int expected : {0, 1})
    {
        const Ref<Node> taken = pool.GetPooledObject();
        ASSERT_EQ(taken, pool.pooledObjects[expected]);
        // An active object is no longer free, so the next call moves on to the following entry.
        taken->SetActive(true);
    }
    EXPECT_FALSE(pool.GetPooledObject()) << "the third, beyond the amount, is never handed out";
}
