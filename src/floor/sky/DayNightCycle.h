#pragma once

#include "app/values/RangedFloat.h"
#include "floor/sky/SkyboxRotator.h"

namespace engine
{
class Light;
}
class DaysAndTimeModule;

/// Lets the sky, the sun and the lamps follow the day clock.
class DayNightCycle : public Behaviour
{
public:
    struct DayTime
    {
        std::string dayTimeName;
        /// As a share of the opening hours.
        RangedFloat timeStart;
        Color sunColor;
        /// The sky that this row is reached under: it is shown during the row before.
        TexturePtr skyBoxTexture;
        bool lightEmission = false;
        Event<> OnCurrentTime;

        void InvokeOnTime() const { OnCurrentTime(); }
    };

    void Construct(DaysAndTimeModule& daysAndTimeModule);
    /// The first row follows the last. A day without rows has no next one.
    int NextDayTimeIndex() const
    {
        if (dayTimes.empty())
            throw std::domain_error("The day has no times of day");
        return (_currentDayTimeIndex + 1) % int(dayTimes.size());
    }

    /// In the order of their starts.
    std::vector<DayTime> dayTimes;
    /// The first one glows during the rows that say so.
    std::vector<MaterialPtr> dayNightEmissions;
    Ref<Light> directionalLight;
    SkyboxRotator skyboxRotator;
    MaterialPtr blendSkyboxMaterial;

private:
    void OnUpdate() override { skyboxRotator.Run(*blendSkyboxMaterial); }
    void ShowTime(float timeCycle);
    int RowAt(float timeCycle) const;
    void EnterRow(int index);

    int _currentDayTimeIndex = -1;
};
