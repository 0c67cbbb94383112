#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"
#include "engine/core/ObservableList.h"

namespace StateMachine::NPC
{

/// The queue at the checkout. A customer counts from the moment it joins, before it has reached its place.
class NPCOrderQueue : public Behaviour
{
public:
    int PointsCount() const { return static_cast<int>(points.size()); }
    int FreePlacesInQueueCount() const { return PointsCount() - NpcGetOrderStates.Count(); }
    bool HaveNpcInQueue() const { return !NpcGetOrderStates.IsEmpty(); }
    PayProductsState& FirstNpcInOrder() const;
    bool IsFirstInQueue(const Ref<Node>& queuePoint) const { return queuePoint == points.at(0); }

    /// Answers with the customer's place.
    Ref<Node> EnterQueue(PayProductsState& payProductsState);
    /// Sends the first customer away, and the others one place forward.
    void FinishClientOrder();

    /// The first is at the counter.
    std::vector<Ref<Node>> points;
    ObservableList<Ref<PayProductsState>> NpcGetOrderStates;

private:
    void LeaveQueue(int placeIndex);
    void NotifyQueueNpcGoNextPoint(int index);
};

}
