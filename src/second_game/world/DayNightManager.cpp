/*
 * Advances the clock every frame and derives from it the time label, the sun, the sky and the
 * ambient light. Crossing sunrise or sunset goes through SetDark, which switches the lamps and
 * raises the matching event. The day number is saved whenever a day begins, at midnight or through
 * Sleep, but the hour is not, so each start is at sunrise.
 */
#include "second_game/world/DayNightManager.h"

#include "engine/core/Decimal.h"
#include "engine/storage/Preferences.h"
#include "second_game/game/SavedKeys.h"
#include "second_game/player/HeroPlayerScript.h"

namespace Quendal
{

void DayNightManager::OnStart()
{
    skyboxMaterial->SetFloat("_Exposure", 1);
    atmosphere->ambientIntensity = 1;
    time = sunRiseHour * Hour;
    day = Preferences::GetInt(Keys::Day);
    ShowDay();
}

void DayNightManager::ChangeTime()
{
    // At speed 128 a whole day lasts 675 seconds.
    time += Time::Delta() * float(speed);
    if (time > WholeDay)
    {
        time = 0;
        BeginDay(day + 1);
    }
    currenttime = std::chrono::seconds(int(time));
    const auto minutes = currenttime.count() / 60;
    timetext->SetText(fmt::format("{0:02}:{1:02}", minutes / 60 % 24, minutes % 60));

    constexpr float Noon = WholeDay / 2, Fade = 0.02f;
    // At 8:00 this is 1 + 4 / 12, about 1.33, which leaves the sun about 0.47; at noon it has 0.8.
    intensity = 1 + std::abs(Noon - time) / Noon;
    Sun->intensity = 1.8f - intensity;
    skyboxMaterial->SetFloat("_Rotation", skyboxMaterial->GetFloat("_Rotation") + Time::Delta() * 0.5f);

    const bool isNight = time < sunRiseHour * Hour || time > sunSetHour * Hour;
    // Each call covers 2 per cent of the way left, so dusk and dawn fade in instead of jumping.
    skyboxMaterial->SetFloat("_Exposure",
                             Lerp(skyboxMaterial->GetFloat("_Exposure"), isNight ? Sun->intensity : 1, Fade));
    atmosphere->ambientColor = Lerp(atmosphere->ambientColor, isNight ? ambienceColorNight : Colors::White, Fade);
    // Acts on the change alone, so the events fire once per crossing. After Sleep this is also
    // what ends the night, on the next update.
    if (isNight != isDark)
        SetDark(isNight);
}

void DayNightManager::SetDark(bool dark)
{
    for (const Ref<Light>& light : lights)
        light->SetEnabled(dark);
    isDark = dark;
    if (dark)
        return EventToInvokeWhenSunSet();
    EventToInvokeWhenSunRise();
    Hero().ForgetItem();
}

void DayNightManager::Sleep()
{
    // After midnight ChangeTime has already counted the new day. Going to bed at 22:00 on day 3
    // wakes the player on day 4, and so does 02:00 on day 4.
    const bool isPastMidnight = time > 0 && time < sunRiseHour * Hour;
    BeginDay(isPastMidnight ? day : day + 1);
    time = sunRiseHour * Hour;
    Hero().ForgetItem();
}

void DayNightManager::BeginDay(int number)
{
    day = number;
    SaveInt(Keys::Day, day);
    ShowDay();
}

void DayNightManager::ShowDay()
{
    daytext->SetText("DAY " + std::to_string(day));
}

}
