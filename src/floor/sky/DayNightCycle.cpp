/*
 * Turns clock values into sky, sun and lamp settings: ShowTime finds the running row, applies that
 * row's one-time changes when it differs from the last one, then blends the sun colour towards the
 * next row.
 */
#include "floor/sky/DayNightCycle.h"

#include "economy/day/DaysAndTimeModule.h"
#include "engine/render/Light.h"

void DayNightCycle::Construct(DaysAndTimeModule& daysAndTimeModule)
{
    daysAndTimeModule.ClampedTime.Subscribe(this, &DayNightCycle::ShowTime);
}

void DayNightCycle::ShowTime(float timeCycle)
{
    const int row = RowAt(timeCycle);
    if (row != _currentDayTimeIndex)
        EnterRow(row);
    if (dayTimes.empty())
        return;

    const DayTime &current = dayTimes[row], &next = dayTimes[NextDayTimeIndex()];
    // With rows starting at 0.2 and 0.6, a time of 0.3 gives a share of 0.25.
    const float share = InverseLerp(current.timeStart.Value(), next.timeStart.Value(), timeCycle);
    directionalLight->color = Lerp(current.sunColor, next.sunColor, share);
}

/// The last row that has begun by then, or the first when none has.
int DayNightCycle::RowAt(float timeCycle) const
{
    for (int row = int(dayTimes.size()) - 1; row >= 0; --row)
        if (dayTimes[row].timeStart.Value() <= timeCycle)
            return row;
    return 0;
}

void DayNightCycle::EnterRow(int index)
{
    // Set first, because NextDayTimeIndex counts from this field when the texture below is picked.
    _currentDayTimeIndex = index;
    blendSkyboxMaterial->SetTexture("_MainTex", dayTimes[NextDayTimeIndex()].skyBoxTexture);
    if (!dayNightEmissions.empty())
        dayNightEmissions.front()->SetKeyword("_EMISSION", dayTimes[index].lightEmission);
    dayTimes[index].InvokeOnTime();
}
