#pragma once

#include "app/Namespaces.h"
#include "characters/framework/NpcBehaviour.h"

class DeliveryModule;
class InteractableGarbageBinRef;
class InteractableProductsBox;
class RacksModule;

namespace StateMachine::NPC
{

/// Carries the boxes of goods to the shelves, one at a time, and the empty ones to the bin.
class NPCMerchandiser : public NpcBehaviour
{
public:
    NPCMerchandiser(DeliveryModule& deliveryModule, NPCStateMachine& npcStateMachine, engine::Animator& animator,
                    AIPoint& startWayPoint, RacksModule& racksModule,
                    InteractableGarbageBinRef& interactableGarbageBinRef);

    /// Switches to whatever the box in the hands calls for: a shelf or the bin.
    void CarryOn();

    Ref<InteractableProductsBox> TargetInteractableBox;
    Ref<InteractableStash> TargetInteractableStash;

private:
    void BindStates(DeliveryModule& deliveryModule, RacksModule& racksModule,
                    InteractableGarbageBinRef& interactableGarbageBinRef);
    StateQueue CreateQueueStateMachine() override;
};

}
