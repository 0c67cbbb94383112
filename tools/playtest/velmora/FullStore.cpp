/*
 * Measures what it costs to draw a crowded store. A prepared save is put in place before the store
 * is entered, then the aisles are walked twice, once with a full queue and again after a cashier
 * is hired. The heaviest drawing that the harness has seen is held against fixed budgets at the
 * end.
 */
#include "characters/customers/NPCOrderQueue.h"
#include "engine/scene/Scenes.h"
#include "floor/products/StoreProductObject.h"
#include "playtest/velmora/Entrance.h"
#include "playtest/velmora/RegisterChores.h"
#include "playtest/velmora/SavedStore.h"
#include "playtest/velmora/WindowChores.h"

namespace playtest::velmora
{
namespace
{

constexpr int MostDrawCalls = 150;
// By quality level, 0 to 2: level 0 gets 100,000 triangles, and a run without a chosen level
// counts as 2, with 250,000.
constexpr int MostTriangles[] = {100'000, 250'000, 250'000};

/// Along every aisle, with a look over the whole hall from each end, and from the street.
void WalkTheAisles(Playtest& test, Walker& bot)
{
    const Vec3 middle{0, 1.2f, 6};
    const Vec3 stops[] = {{0, 0, -5},      {0, 0, 0.5f},     {-7.4f, 0, 3}, {-7.4f, 0, 6}, {7.4f, 0, 6},
                          {7.4f, 0, 9.2f}, {-7.4f, 0, 9.2f}, {0, 0, 9.2f},  {0, 0, 2.5f}};
    for (const Vec3& stop : stops)
    {
        bot.WalkTo(stop);
        bot.LookAt(middle);
        test.Shot("hall");
    }
}

void PlayFullStore(Playtest& test)
{
    Launch(test);
    SavedStore store = SavedStore::Full();
    // Cuts the racks down to the number asked for; a larger number would add default ones.
    store.racks.resize(test.options.racks);
    store.licenses.push_back("NPC_Merchandiser");
    for (const char* product : {"product25", "product26", "product27"})
        store.AddBox(product);
    store.Provide();
    EnterOffline(test);
    WaitForFloor(test);
    test.Report("products", static_cast<int>(Scenes::FindAll<StoreProductObject>().size()));

    // A cashier keeps the queue short, so she is hired once it is full.
    Shopkeeper bot(test);
    OpenForBusiness(test, bot);
    const Ref<NPCOrderQueue> queue = Scenes::FindFirst<NPCOrderQueue>();
    test.Until("a full queue", [&] { return queue->FreePlacesInQueueCount() == 0; }, 140);
    // Loading and the wait for the queue stay out of the timings.
    test.ResetTimings();
    WalkTheAisles(test, bot);
    bot.OpenShop();
    BuyLicense(test, "NPC_Cashier");
    CloseWindow(test);
    WalkTheAisles(test, bot);
    ReportProgress(test);

    const DrawStats most = test.MostDrawn();
    test.Expect(most.drawCalls <= MostDrawCalls, "at most {0} draw calls, not {1}", MostDrawCalls, most.drawCalls);
    const int budget = MostTriangles[test.options.quality.value_or(2)];
    test.Expect(most.triangles <= budget, "at most {0} triangles, not {1}", budget, most.triangles);
}

const Scenario fullStore("full-store", "Walks the aisles of the busiest store there can be, to measure it",
                         PlayFullStore);

}
}
