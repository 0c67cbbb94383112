/*
 * Drives sales at the checkout for the tests that derive from it: SetUp clears the floor, a test
 * stocks a rack and sends a customer, and the helpers step the game until the counter reaches the
 * stage they need. Sell relies on ScanAll, which waits with RunUntilStage and hands the goods to
 * Scan one by one. The helpers are static and find their objects in the running application, so
 * they work only after SetUp has booted it.
 */
#pragma once

#include "GameTest.h"
#include "app/refs/BoxOfficeMiniGameRef.h"
#include "characters/customers/NPCClient.h"
#include "characters/customers/NPCClientConfiguration.h"
#include "characters/customers/NPCClientsController.h"
#include "characters/customers/NPCOrderQueue.h"
#include "characters/customers/PayProductsState.h"
#include "characters/ragdoll/RagdollController.h"
#include "economy/currency/GoldModule.h"
#include "economy/products/StoreProductConfigs.h"
#include "floor/checkout/BasketProducts.h"
#include "floor/checkout/BoxOfficeCatchedProduct.h"
#include "floor/checkout/BoxOfficeMiniGame.h"
#include "floor/products/StoreProductObject.h"
#include "floor/products/StoreProductSpawner.h"
#include "floor/racks/InteractableStash.h"
#include "floor/racks/RackGroup.h"
#include "floor/racks/RacksModule.h"

/// The real store, closed and without racks. Customers come only when a test sends for them.
class TradeTest : public GameTest
{
protected:
    using Stage = BoxOfficeMiniGame::Stage;
    /// It sells at 6.
    static constexpr const char* Cereal = "product25";

    void SetUp() override
    {
        Boot();
        RunFor(1);
        // Leaves the racks added with AddRack as the only source of goods.
        for (const Ref<RackGroup>& rack : Service<RacksModule>().GetSceneRackGroups())
            rack->node->Destroy();
        Step();
    }

    static BoxOfficeMiniGame& Counter() { return Service<BoxOfficeMiniGameRef>().Value(); }
    static NPCOrderQueue& Queue() { return *Counter().NpcOrderQueue; }
    // Drops the fraction of the balance, so 987.5 reads as 987.
    static int Money() { return Service<GoldModule>().GetSoftCurrency().Value().ToInt(); }

    /// With that much cereal on its first shelf.
    static RackGroup& AddRack(int units, Vec3 position = {-2, 0, 8})
    {
        RackGroup& rack = RackGroup::Create(StoreProductConfigs::GetStoreProduct("rackShelvingSmall"),
                                            {.position = position, .rotation = Euler(0, 180, 0)});
        Step(2);
        // Counts units down to zero, so zero or a negative number leaves the rack empty.
        for (InteractableStash& shelf = *rack.InteractableStashes.front(); units > 0; --units)
            shelf.ForceAddProductToStore(Service<StoreProductSpawner>().SpawnStoreProduct(Cereal, shelf.node));
        return rack;
    }

    static Ref<NPCStateMachine> SendCustomer(int products)
    {
        // Set before CreateNpc, so that the new customer comes under this range. The configuration
        // is shared, and the range stays in force for later customers until the next call.
        NPCClientConfiguration::Instance().TakeProducts = {{products, products + 1}};
        Find<NPCClientsController>().CreateNpc();
        return Find<NPCClientsController>().Clients().back();
    }

    template <class State>
    static bool RunUntilIn(const Ref<NPCStateMachine>& character, double seconds = 60)
    {
        // The cast also accepts a state derived from State, and a character without a state counts
        // as not there yet.
        return RunUntil([&] { return std::dynamic_pointer_cast<State>(character->GetState()) != nullptr; }, seconds);
    }

    static bool RunUntilStage(Stage stage)
    {
        return RunUntil([stage] { return Counter().SaleStage() == stage; }, 60);
    }

    static void Scan(Ref<StoreProductObject> product)
    {
        Counter().CheckProduct(product->node->Get<BoxOfficeCatchedProduct>());
    }

    /// Waits for the next customer's goods, scans them all at once and waits for the hand with the payment.
    static void ScanAll()
    {
        // A failed ASSERT returns from this helper only; the calling test goes on unless it checks
        // for the failure itself.
        ASSERT_TRUE(RunUntilStage(Stage::Scanning));
        // Walks a copy, so that the loop stays valid if a scan changes CurrentActiveProducts.
        for (const auto& product : std::vector(Counter().CurrentActiveProducts))
            Scan(product);
        ASSERT_TRUE(RunUntilStage(Stage::PaymentOffered));
    }

    static void Sell()
    {
        ScanAll();
        Counter().SetMoneyFromClient(PaymentType::Card);
        Counter().AddCurrencyForProducts(Counter().GetCurrentTotalPriceForProducts());
    }

    static RagdollController& RagdollOf(const Ref<NPCStateMachine>& character)
    {
        // The character's tree must hold a ragdoll.
        return *character->node->GetInTree<RagdollController>();
    }
};
