/*
 * Takes a customer to its place in the checkout queue and, if that place is the first, puts the
 * basket on the counter piece by piece. Run joins the queue and MoveToOrderPoint changes the
 * place; both then go through TakePlace, which leads on to PlaceProductsAtCheckout. Paying and
 * leaving are separate calls outside that task.
 */
#include "characters/customers/PayProductsState.h"

#include "app/refs/BoxOfficeMiniGameRef.h"
#include "characters/customers/NPCClient.h"
#include "characters/customers/NPCOrderQueue.h"
#include "characters/motion/NavMeshAgentController.h"
#include "characters/states/GoAwayAndDestroySelfState.h"
#include "engine/animation/Animator.h"
#include "floor/checkout/BasketProducts.h"
#include "floor/checkout/BoxOfficeMiniGame.h"
#include "floor/products/StoreProductObject.h"

namespace StateMachine::NPC::States
{

PayProductsState::PayProductsState(NPCClient& npcClient, BoxOfficeMiniGameRef& boxOfficeMiniGameRef,
                                   PaymentObject& paymentObject)
    : _boxOfficeMiniGameRef(boxOfficeMiniGameRef), _npcClient(npcClient), _paymentObject(paymentObject)
{
}

Task<> PayProductsState::Run()
{
    Log::Info("TEST: {0} Enter", "PayProductsState");
    // Entering again keeps the place already held instead of joining the queue twice.
    if (!_queuePos)
        _queuePos = _boxOfficeMiniGameRef.Value().NpcOrderQueue->EnterQueue(*this);
    _npcClient.Motion().EnableAgent();
    return TakePlace();
}

void PayProductsState::Exit()
{
    Log::Info("TEST: {0} Exit", "PayProductsState");
    NpcState::Exit();
}

void PayProductsState::MoveToOrderPoint(Ref<Node> point)
{
    // Ends the walk to the former place, or two tasks would steer the same agent.
    StopTasks();
    _npcClient.Motion().EnableAgent();
    _queuePos = point;
    TakePlace();
}

Task<> PayProductsState::TakePlace()
{
    // From before the place: walking straight in along the counter, customers wall in a player who stands between it
    // and the queue, and he never gets to the register.
    constexpr float OnePlace = 1.2f, Beside = 0.7f, NearEnough = 0.35f;
    const Vec3 beside = _queuePos->Position() - _boxOfficeMiniGameRef.Value().node->Forward() * Beside;
    // A customer 3 units away goes by the side point first; one that is 1 unit away walks straight
    // in.
    if (_npcClient.Motion().node->DistanceTo(*_queuePos) > OnePlace)
        co_await _npcClient.Motion().WalkTo(beside, NearEnough);

    co_await _npcClient.Motion().WalkTo(_queuePos->Position(), _stoppingDistance);
    co_await _npcClient.Motion().TurnTo(_queuePos->Rotation());
    if (_boxOfficeMiniGameRef.Value().NpcOrderQueue->IsFirstInQueue(_queuePos))
        co_await PlaceProductsAtCheckout();
}

Task<> PayProductsState::PlaceProductsAtCheckout()
{
    BoxOfficeMiniGame& counter = _boxOfficeMiniGameRef.Value();
    while (_npcClient.BasketProducts->Count() > 0)
    {
        // Each product is kept in _unloaded as it leaves the basket. If the task is dropped after
        // 2 of 5, the next run takes out the other 3 and hands over all 5 together.
        _unloaded.push_back(_npcClient.BasketProducts->Out(counter.FreePositionBeforeScanning(), *counter.node));
        co_await Seconds(0.15);
    }
    // The exchange empties the member, so a later run with an empty basket does not hand over the
    // same products again.
    if (!_unloaded.empty())
        counter.SetProductList(std::exchange(_unloaded, {}));
}

bool PayProductsState::IsInPlace() const
{
    // A disabled agent counts as not in place, even if its last walk had arrived.
    return _npcClient.Motion().Agent->IsEnabled() && _npcClient.Motion().HasArrived();
}

void PayProductsState::GiveMoney()
{
    _npcClient.Animator->SetBool("HoldingOnHand", true);
    _paymentObject->Show();
}

void PayProductsState::OnMoneyTook()
{
    _npcClient.Animator->SetBool("HoldingOnHand", false);
    _paymentObject->Hide();
}

void PayProductsState::OnFinished()
{
    _npcClient.InvokeServiceMood();
    _npcClient.SetState<GoAwayAndDestroySelfState>();
}

}
