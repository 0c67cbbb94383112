/*
 * Builds the cashier's role from three states that share one register reference, then starts it.
 * Only the first two are queued, because serving is entered from the idle state.
 */
#include "characters/staff/NPCCashier.h"

#include "characters/staff/CashierStates.h"

namespace StateMachine::NPC
{

NPCCashier::NPCCashier(NPCStateMachine& npcStateMachine, engine::Animator& animator, AIPoint& startWayPoint,
                       BoxOfficeMiniGameRef& boxOfficeMiniGameRef)
    : NpcBehaviour(npcStateMachine, animator, startWayPoint)
{
    // Has to come before the start, since the queue fetches its states by type from those bound
    // here.
    BindStates(boxOfficeMiniGameRef);
    PlayBehaviour();
}

void NPCCashier::BindStates(BoxOfficeMiniGameRef& boxOfficeMiniGameRef)
{
    BindState(std::make_shared<StandBehindCashRegisterState>(*this, boxOfficeMiniGameRef));
    BindState(std::make_shared<IdleClientState>(*this, boxOfficeMiniGameRef));
    BindState(std::make_shared<ServeCustomerState>(*this, boxOfficeMiniGameRef));
}

StateQueue NPCCashier::CreateQueueStateMachine()
{
    return {GetState<StandBehindCashRegisterState>(), GetState<IdleClientState>()};
}

}
