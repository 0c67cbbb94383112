/*
 * Sets up the merchandiser's role and holds the one decision that several of its states share. The
 * constructor binds the five states and starts the role; only the search is queued, since from
 * there the states switch among themselves.
 */
#include "characters/staff/NPCMerchandiser.h"

#include "characters/staff/MerchandiserStates.h"
#include "floor/boxes/InteractableProductsBox.h"

namespace StateMachine::NPC
{

NPCMerchandiser::NPCMerchandiser(DeliveryModule& deliveryModule, NPCStateMachine& npcStateMachine,
                                 engine::Animator& animator, AIPoint& startWayPoint, RacksModule& racksModule,
                                 InteractableGarbageBinRef& interactableGarbageBinRef)
    : NpcBehaviour(npcStateMachine, animator, startWayPoint)
{
    // The states are bound first because the queue looks one of them up.
    BindStates(deliveryModule, racksModule, interactableGarbageBinRef);
    PlayBehaviour();
}

void NPCMerchandiser::BindStates(DeliveryModule& deliveryModule, RacksModule& racksModule,
                                 InteractableGarbageBinRef& interactableGarbageBinRef)
{
    BindState(std::make_shared<FindProductsBoxState>(*this, deliveryModule));
    BindState(std::make_shared<TakeProductsBoxState>(*this));
    BindState(std::make_shared<FindShelfForProductState>(*this, racksModule));
    BindState(std::make_shared<PutProductsOnTheShelfState>(*this));
    BindState(std::make_shared<ThrowEmptyBoxInTrashState>(*this, interactableGarbageBinRef));
}

StateQueue NPCMerchandiser::CreateQueueStateMachine()
{
    return {GetState<FindProductsBoxState>()};
}

// Needs a target box, which it uses without a test. A box that comes away from a shelf with 5
// goods left goes to another shelf; with 0 left it goes to the bin.
void NPCMerchandiser::CarryOn()
{
    if (TargetInteractableBox->IsEmpty())
        SetState<ThrowEmptyBoxInTrashState>();
    else
        SetState<FindShelfForProductState>();
}

}
