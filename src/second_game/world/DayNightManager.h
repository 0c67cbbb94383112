#pragma once

#include "engine/Engine.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/widgets/text/Label.h"

namespace Quendal
{

/// The clock, the day counter, and the light that goes with the hour.
class DayNightManager final : public Behaviour, public Singleton<DayNightManager>
{
public:
    static constexpr float Hour = 3600;
    static constexpr float WholeDay = 24 * Hour;

    void ChangeTime();
    /// Skips to the next sunrise.
    void Sleep();
    bool IsBedtime() const { return time >= sunSetHour * Hour || time <= sunRiseHour * Hour; }

    /// Seconds since midnight.
    float time = 0;
    std::chrono::seconds currenttime{0};
    Ref<Light> Sun;
    Ref<Label> timetext;
    Ref<Label> daytext;
    int day = 0;
    /// From 1 at noon to 2 at midnight.
    float intensity = 1;
    Color ambienceColorNight;
    /// Seconds of the clock in one of the game.
    int speed = 128;
    float sunRiseHour = 8;
    float sunSetHour = 20;
    Ref<Atmosphere> atmosphere;
    MaterialPtr skyboxMaterial;
    bool isDark = false;
    std::vector<Ref<Light>> lights;
    Event<> EventToInvokeWhenSunRise;
    Event<> EventToInvokeWhenSunSet;

private:
    void OnCreate() override { BecomeInstance(); }
    void OnStart() override;
    void OnUpdate() override { ChangeTime(); }
    void ShowDay();
    void BeginDay(int number);
    void SetDark(bool dark);
};

inline DayNightManager& DayNight()
{
    return DayNightManager::Instance();
}

}
