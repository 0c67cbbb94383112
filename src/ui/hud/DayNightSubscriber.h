#pragma once

#include "app/Namespaces.h"
#include "ui/hud/UISubscriber.h"
#include <chrono>

namespace engine
{
class Button;
class Label;
}

class BoxOfficeMiniGameRef;
class DaysAndTimeModule;

namespace UI::UISubscribers
{

/// Shows the day and the clock, and offers to end the day once it is over and the last customer has paid.
class DayNightSubscriber : public UISubscriber
{
public:
    void Construct(BoxOfficeMiniGameRef& boxOfficeMiniGameRef, DaysAndTimeModule& daysAndTimeModule);
    void Initialize() override;
    void SetDay(int day);
    void SetTime(std::chrono::minutes sinceMidnight);
    void UpdateEndDayButtonWithHaveClients(bool dayFinished);
    void UpdateEndDayButtonWithDayFinished();
    bool HaveClientsInQueue() const;

    Ref<Label> dayText;
    Ref<Label> timeText;
    Ref<Button> endDayButton;

private:
    Task<> FollowQueue();

    Ref<DaysAndTimeModule> _daysAndTimeModule;
    BoxOfficeMiniGameRef* _boxOfficeMiniGameRef = nullptr;
};

}
