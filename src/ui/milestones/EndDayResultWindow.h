/*
 * Declares the window that shows one day's counters and whose button leads to the next day.
 */
#pragma once

#include "engine/Engine.h"

namespace engine
{
class Button;
class Label;
}

class CounterModule;
class DaysAndTimeModule;

/// Sums the day up, and starts the next.
class EndDayResultWindow : public Behaviour
{
public:
    void Construct(DaysAndTimeModule& daysAndTimeModule, CounterModule& counterModule);

    Ref<Label> dayText;
    Ref<Label> incomeValueText;
    Ref<Label> expenceValueText;
    Ref<Label> totalProfitValueText;
    // A number of clients, from TotalClients(), and not a sum of money; the balance of money goes
    // to totalProfitValueText.
    Ref<Label> totalValueText;
    Ref<Label> angryValueText;
    Ref<Label> happyValueText;
    Ref<Button> startNewDayButton;

private:
    void OnEnable() override;

    Ref<DaysAndTimeModule> _daysAndTimeModule;
    Ref<CounterModule> _counterModule;
};
