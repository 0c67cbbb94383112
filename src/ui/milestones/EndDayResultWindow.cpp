/*
 * Fills the day's summary from the counters whenever the window is enabled, and passes its
 * button's click to DaysAndTimeModule. Construct has to run before the first enable, because
 * OnEnable reads both modules.
 */
#include "ui/milestones/EndDayResultWindow.h"

#include "economy/day/CounterModule.h"
#include "economy/day/DaysAndTimeModule.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Label.h"

void EndDayResultWindow::Construct(DaysAndTimeModule& daysAndTimeModule, CounterModule& counterModule)
{
    _daysAndTimeModule = daysAndTimeModule;
    _counterModule = counterModule;
    startNewDayButton->OnClick.Subscribe(_daysAndTimeModule, &DaysAndTimeModule::CurtainedNextDay);
}

void EndDayResultWindow::OnEnable()
{
    // The texts are a snapshot that nothing here refreshes, so the counters have to be final
    // before the window is enabled.
    const auto& today = _counterModule->InDayCounter;
    dayText->SetText(std::to_string(_daysAndTimeModule->CurrentDay.Value()));
    angryValueText->SetText(std::to_string(today.AngryClients));
    happyValueText->SetText(std::to_string(today.HappyClients));
    incomeValueText->SetText(std::to_string(today.IncomeMoney));
    expenceValueText->SetText(std::to_string(today.PayedMoney));
    totalValueText->SetText(std::to_string(today.TotalClients()));
    totalProfitValueText->SetText(std::to_string(today.TotalProfit()));
}
