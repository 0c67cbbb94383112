#pragma once

#include "app/Namespaces.h"
#include "characters/framework/NpcState.h"

class BoxOfficeMiniGameRef;
class StoreProductObject;

namespace StateMachine::NPC::States
{

/// Queues and, at the head of the queue, unloads the basket. From there on the checkout leads.
class PayProductsState : public NpcState
{
public:
    PayProductsState(NPCClient& npcClient, BoxOfficeMiniGameRef& boxOfficeMiniGameRef, PaymentObject& paymentObject);

    void Exit() override;
    void MoveToOrderPoint(Ref<Node> point);

    void GiveMoney();
    void OnMoneyTook();
    void OnFinished();

    /// Whether the customer stands at its place in the queue.
    bool IsInPlace() const;
    NPCClient& Client() const { return _npcClient; }
    PaymentObject& Payment() const { return *_paymentObject; }

private:
    Task<> Run() override;
    Task<> TakePlace();
    Task<> PlaceProductsAtCheckout();

    static constexpr float _stoppingDistance = 0.1f;
    BoxOfficeMiniGameRef& _boxOfficeMiniGameRef;
    NPCClient& _npcClient;
    Ref<PaymentObject> _paymentObject;
    /// The customer's present place; empty before it has joined.
    Ref<Node> _queuePos;
    /// On the counter but not yet handed over. Kept here, as a blow can interrupt the unloading.
    std::vector<Ref<StoreProductObject>> _unloaded;
};

}
