/*
 * Declares the customer as the object its states share: they reach the basket and the mood report
 * through it, and switch from one to another on it.
 */
#pragma once

#include "app/Namespaces.h"
#include "characters/framework/NpcBehaviour.h"

class BoxOfficeMiniGameRef;
class RacksModule;

namespace StateMachine::NPC
{

enum class ClientMood
{
    Happy,
    Angry
};

/// A customer: walks into the store, fills the basket, pays and leaves.
class NPCClient : public NpcBehaviour
{
public:
    using Mood = ClientMood;

    /// Once for every customer served.
    static inline RunLocal<Event<Mood>> OnServiceRatingMood;

    // The behaviour already starts in here, so everything passed in must be ready for use.
    NPCClient(NPCStateMachine& npcStateMachine, engine::Animator& characterAnimator, AIPoint& startWayPoint,
              int takeProducts, RacksModule& racksModule, ::BasketProducts& basketProducts,
              BoxOfficeMiniGameRef& boxOfficeMiniGameRef, PaymentObject& paymentObject);

    // Listeners get only the mood, not which customer it came from.
    void InvokeServiceMood() const { (*OnServiceRatingMood)(mood); }

    Ref<::BasketProducts> BasketProducts;

private:
    void BindStates(int takeProducts, RacksModule& racksModule, BoxOfficeMiniGameRef& boxOfficeMiniGameRef,
                    PaymentObject& paymentObject);
    // Gives the opening sequence; later changes come from the states.
    StateQueue CreateQueueStateMachine() override;

    Mood mood = Mood::Happy;
};

}
