/*
 * Shows the day and the time, and decides when the day may be ended. Day and time are followed at
 * once, but the button's two triggers wait for the box office, since both ask its queue. One
 * trigger is the day's end, the other a customer leaving the queue, and whichever comes last shows
 * the button.
 */
#include "ui/hud/DayNightSubscriber.h"

#include "app/refs/BoxOfficeMiniGameRef.h"
#include "characters/customers/NPCOrderQueue.h"
#include "economy/day/DaysAndTimeModule.h"
#include "engine/core/DateTime.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Label.h"
#include "floor/checkout/BoxOfficeMiniGame.h"

namespace UI::UISubscribers
{

void DayNightSubscriber::Construct(BoxOfficeMiniGameRef& boxOfficeMiniGameRef, DaysAndTimeModule& daysAndTimeModule)
{
    _boxOfficeMiniGameRef = &boxOfficeMiniGameRef;
    _daysAndTimeModule = daysAndTimeModule;
}

void DayNightSubscriber::Initialize()
{
    _daysAndTimeModule->CurrentDay.Subscribe(this, &DayNightSubscriber::SetDay);
    _daysAndTimeModule->CurrentTime.Subscribe(this, &DayNightSubscriber::SetTime);
    FollowQueue();
}

Task<> DayNightSubscriber::FollowQueue()
{
    // The queue is reached through this reference's value, so HaveClientsInQueue must not run
    // before it is set.
    co_await _boxOfficeMiniGameRef->WhenInitialized();
    _daysAndTimeModule->DayFinished.Subscribe(this, &DayNightSubscriber::UpdateEndDayButtonWithHaveClients);
    _boxOfficeMiniGameRef->Value().NpcOrderQueue->NpcGetOrderStates.OnRemoved.Subscribe(
        this, &DayNightSubscriber::UpdateEndDayButtonWithDayFinished);
}

bool DayNightSubscriber::HaveClientsInQueue() const
{
    return _boxOfficeMiniGameRef->Value().NpcOrderQueue->HaveNpcInQueue();
}

void DayNightSubscriber::SetDay(int day)
{
    dayText->SetText(std::to_string(day));
}

void DayNightSubscriber::SetTime(std::chrono::minutes sinceMidnight)
{
    timeText->SetText(Calendar::Format(DateTime(sinceMidnight), "hh:mm tt"));
}

// If the day finishes with two customers waiting, nothing changes here;
// UpdateEndDayButtonWithDayFinished shows the button once the queue is empty.
void DayNightSubscriber::UpdateEndDayButtonWithHaveClients(bool dayFinished)
{
    // A new day hides it even while customers queue: its window could not start another day.
    if (!dayFinished || !HaveClientsInQueue())
        endDayButton->node->SetActive(dayFinished);
}

void DayNightSubscriber::UpdateEndDayButtonWithDayFinished()
{
    // Removals also happen during the day, so both conditions are checked again; hiding is left to
    // the other handler.
    if (_daysAndTimeModule->DayFinished.Value() && !HaveClientsInQueue())
        endDayButton->node->SetActive(true);
}

}
