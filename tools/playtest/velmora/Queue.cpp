/*
 * Opens a stocked store, lets the queue fill up and sends the shopkeeper from the shop floor to
 * the register. One customer is then served, and the books and the elbowroom are checked.
 */
#include "characters/customers/NPCOrderQueue.h"
#include "characters/customers/PayProductsState.h"
#include "floor/checkout/BoxOfficeMiniGame.h"
#include "playtest/harness/Scenario.h"
#include "playtest/velmora/Books.h"
#include "playtest/velmora/Elbowroom.h"
#include "playtest/velmora/Entrance.h"
#include "playtest/velmora/RegisterChores.h"
#include "playtest/velmora/SavedStore.h"
#include "playtest/velmora/Shopkeeper.h"

namespace playtest::velmora
{
namespace
{

/// A long queue bars the way round the near end of the counter, so the shopkeeper goes round the other.
void PlayQueue(Playtest& test)
{
    SavedStore().AddRack("rackShelvingBig", {"product25", "product26", "product27"}).Enter(test);
    Shopkeeper bot(test);
    const Books books(test);
    const Elbowroom elbowroom(test);
    bot.FlipSign();
    const NPCOrderQueue& queue = *Counter().NpcOrderQueue;
    const int last = queue.PointsCount() - 1;
    // The count is tested before the index is used. With five points, last is 4, so five customers
    // must have come and the fifth must stand in place.
    test.Until(
        "the queue is full",
        [&] { return queue.NpcGetOrderStates.Count() > last && queue.NpcGetOrderStates[last]->IsInPlace(); }, 600);
    // In the store, behind the end of the queue.
    const Node& counter = *Counter().node;
    // The offset is added in the counter's own axes, so it holds however the counter is turned.
    // The queue needs at least two points for this.
    bot.WalkTo(counter.ToWorld(counter.ToLocal(queue.points[last - 1]->Position()) - Vec3(0, 0, 1.3f)));
    bot.LookAt(queue.points[0]->Position() + Axis::Up);
    test.Shot("queue");
    StepBehindRegister(test, bot);
    test.Expect(WaitForCustomer(test, 30), "the first customer waits at the counter");
    ServeCustomer(test);
    test.Expect(SalesSoFar() == 1, "the first customer pays");
    books.Audit();
    elbowroom.Check();
    ReportProgress(test);
}

const Scenario queue("queue", "Waits for a full queue, and gets behind the register from the far side of it",
                     PlayQueue);

}
}
