/*
 * Keeps customers and points paired by index: whoever joins gets the first free point, and when
 * one leaves, those behind it move up.
 */
#include "characters/customers/NPCOrderQueue.h"

#include "characters/customers/PayProductsState.h"

namespace StateMachine::NPC
{

PayProductsState& NPCOrderQueue::FirstNpcInOrder() const
{
    if (!HaveNpcInQueue())
        throw InvalidOperation("The queue is empty");
    return *NpcGetOrderStates[0];
}

Ref<Node> NPCOrderQueue::EnterQueue(PayProductsState& payProductsState)
{
    if (FreePlacesInQueueCount() <= 0)
        throw InvalidOperation("The queue is full! NPC cannot join the queue.");
    NpcGetOrderStates.Add(payProductsState);
    // The count already includes the newcomer, so the first to join gets point 0.
    return points.at(NpcGetOrderStates.Count() - 1);
}

void NPCOrderQueue::FinishClientOrder()
{
    if (!HaveNpcInQueue())
        return;
    // This must come before the removal, after which the next customer would be first.
    FirstNpcInOrder().OnFinished();
    LeaveQueue(0);
}

void NPCOrderQueue::LeaveQueue(int placeIndex)
{
    NpcGetOrderStates.RemoveAt(placeIndex);
    NotifyQueueNpcGoNextPoint(placeIndex);
}

void NPCOrderQueue::NotifyQueueNpcGoNextPoint(int index)
{
    // When the first of three leaves, the other two now have indexes 0 and 1 and are sent to those
    // points.
    for (int place = index; place < NpcGetOrderStates.Count(); ++place)
        NpcGetOrderStates[place]->MoveToOrderPoint(points.at(place));
}

}
