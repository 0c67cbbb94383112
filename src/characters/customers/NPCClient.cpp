/*
 * Assembles a customer's behaviour from its states. The constructor binds them and then starts the
 * behaviour, whose opening sequence is a walk to the market point followed by the basket state.
 * From there the states pass control on themselves, as the basket state does when it picks payment
 * or NoProductState.
 */
#include "characters/customers/NPCClient.h"

#include "characters/customers/AddBasketProductsState.h"
#include "characters/customers/NoProductState.h"
#include "characters/customers/PayProductsState.h"
#include "characters/states/GoAwayAndDestroySelfState.h"
#include "characters/states/WalkToWayPointState.h"
#include "floor/checkout/BasketProducts.h"

namespace StateMachine::NPC
{

NPCClient::NPCClient(NPCStateMachine& npcStateMachine, engine::Animator& characterAnimator, AIPoint& startWayPoint,
                     int takeProducts, RacksModule& racksModule, ::BasketProducts& basketProducts,
                     BoxOfficeMiniGameRef& boxOfficeMiniGameRef, PaymentObject& paymentObject)
    : NpcBehaviour(npcStateMachine, characterAnimator, startWayPoint), BasketProducts(basketProducts)
{
    // CreateQueueStateMachine fetches the basket state with GetState, so the states must be bound
    // before the behaviour plays.
    BindStates(takeProducts, racksModule, boxOfficeMiniGameRef, paymentObject);
    PlayBehaviour();
}

void NPCClient::BindStates(int takeProducts, RacksModule& racksModule, BoxOfficeMiniGameRef& boxOfficeMiniGameRef,
                           PaymentObject& paymentObject)
{
    // One object serves all visits, so the number still to take carries over when the customer
    // comes back to this state.
    BindState(std::make_shared<AddBasketProductsState>(*this, takeProducts, racksModule));
    BindState(std::make_shared<NoProductState>(*this, racksModule, boxOfficeMiniGameRef));
    BindState(std::make_shared<GoAwayAndDestroySelfState>(*NpcStateMachine));
    BindState(std::make_shared<PayProductsState>(*this, boxOfficeMiniGameRef, paymentObject));
}

StateQueue NPCClient::CreateQueueStateMachine()
{
    AILocationWayPoints& wayPoints = AILocationWayPoints::Instance();
    // There must be at least one Market point, and customers all head for the first in the list.
    AIPoint& market = *wayPoints.GetWayPoints(AIPoint::WayPointType::Market).front();
    return {std::make_shared<WalkToWayPointState>(wayPoints, *this, market), GetState<AddBasketProductsState>()};
}

}
