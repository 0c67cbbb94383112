#include "floor/sky/DayNightCycle.h"

#include "economy/day/DaysAndTimeModule.h"
#include "engine/render/Light.h"

void DayNightCycle::Construct(DaysAndTimeModule& daysAndTimeModule)
{
    daysAndTimeModule.ClampedTime.Subscribe(this, &DayNightCycle::ShowTime);
}

void DayNightCycle::ShowTime(float timeCycle)
{
    if (dayTimes.empty())
        return;
    int row = int(dayTimes.size()) - 1;
    while (row > 0 && dayTimes[row].timeStart.Value() > timeCycle)
        --row;
    if (row != _currentDayTimeIndex)
        EnterRow(row);

    const DayTime &current = dayTimes[row], &next = dayTimes[NextDayTimeIndex()];
    const float share = InverseLerp(current.timeStart.Value(), next.timeStart.Value(), timeCycle);
    directionalLight->color = Lerp(current.sunColor, next.sunColor, share);
}

void DayNightCycle::EnterRow(int index)
{
    _currentDayTimeIndex = index;
    blendSkyboxMaterial->SetTexture("_MainTex", dayTimes[NextDayTimeIndex()].skyBoxTexture);
    if (!dayNightEmissions.empty())
        dayNightEmissions.front()->SetKeyword("_EMISSION", dayTimes[index].lightEmission);
    dayTimes[index].InvokeOnTime();
}
