/*
 * Takes the cashier to the register and then alternates between waiting for a sale and serving it.
 * The first state finishes through Exit, while the other two switch to each other with SetState
 * and so repeat without end. All three work on the counter behind the same reference; only the
 * first waits for it to be initialized, so the others rely on having run after it.
 */
#include "characters/staff/CashierStates.h"

#include "app/refs/BoxOfficeMiniGameRef.h"
#include "characters/customers/NPCOrderQueue.h"
#include "characters/customers/PayProductsState.h"
#include "characters/framework/NpcBehaviour.h"
#include "characters/motion/NavMeshAgentController.h"
#include "characters/staff/NPCStaffConfiguration.h"
#include "engine/animation/Animator.h"
#include "floor/checkout/BoxOfficeCatchedProduct.h"
#include "floor/checkout/BoxOfficeMiniGame.h"
#include "floor/products/StoreProductObject.h"

namespace StateMachine::NPC::States::Staff
{

using Stage = BoxOfficeMiniGame::Stage;

Task<> StandBehindCashRegisterState::Run()
{
    constexpr float StoppingDistance = 0.05f;
    co_await _boxOfficeMiniGameRef.WhenInitialized();
    BoxOfficeMiniGame& counter = _boxOfficeMiniGameRef.Value();
    const Ref<Node> seat = counter.BehindCashRegisterPoint;
    NavMeshAgentController& motion = _npcBehaviour.Motion();
    co_await motion.WalkTo(seat->Position(), StoppingDistance);
    co_await motion.TurnTo(seat->Rotation());
    // The end of the wait does not secure the place, as somebody else may step in first, so the
    // attempt is repeated until it succeeds.
    while (!counter.TryStandBehindCashRegister())
        co_await WaitWhile([&counter] { return counter.HaveSeller; });
    Exit();
}

Task<> IdleClientState::Run()
{
    Log::Info("TEST NPC: {0} Enter", FullTypeName());
    co_await WaitUntil([this] { return _boxOfficeMiniGameRef.Value().SaleStage() != Stage::Empty; });
    _npcBehaviour.SetState<ServeCustomerState>();
}

void IdleClientState::Exit()
{
    Log::Info("TEST NPC: {0} Exit", FullTypeName());
    NpcState::Exit();
}

Task<> ServeCustomerState::Run()
{
    BoxOfficeMiniGame& counter = _boxOfficeMiniGameRef.Value();
    // The list is read anew on each pass and its first product taken, so the loop ends only once
    // checked products leave the list.
    while (!counter.CurrentActiveProducts.empty())
    {
        co_await Reach();
        co_await counter.CheckProduct(counter.CurrentActiveProducts.at(0)->node->Get<BoxOfficeCatchedProduct>());
    }

    co_await Reach();
    // With the default of 1.5 seconds and the 0.25 of the reach, the payment is booked 1.75
    // seconds after the last scan.
    co_await Seconds(NPCStaffConfiguration::Instance().CustomerServiceTime);
    counter.NpcOrderQueue->FirstNpcInOrder().OnMoneyTook();
    counter.AddCurrencyForProducts(counter.GetCurrentTotalPriceForProducts());
    _npcBehaviour.SetState<IdleClientState>();
}

Task<> ServeCustomerState::Reach()
{
    constexpr float AnimationDelayTime = 0.25f;
    _npcBehaviour.Animator->SetTrigger("PickUp");
    co_await Seconds(AnimationDelayTime);
}

}
