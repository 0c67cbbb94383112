/*
 * Finds the highest quality level the device can hold, by trying levels from the top down and
 * counting frames. The result is marked as saved, so later starts skip the search.
 */
#include "app/settings/AutoQualitySettings.h"

#include "app/settings/SettingsModule.h"
#include "engine/render/Graphics.h"

static constexpr float SettlingSeconds = 5;

Routine AutoQualitySettings::Start()
{
    _settingsModule->SetTargetFrameRateByCount(1);
    if (_settingsModule->IntContainer().GetValue(AutoSettingsKey) != 0)
        co_return;
    co_await Activate(Graphics::QualityLevels - 1);
    Log::Info("AutoSettings final quality: {0}", Graphics::Quality());
    // Saved after the search has ended, so a search that was cut short starts over next time.
    _settingsModule->SaveBool(AutoSettingsKey, true);
}

Routine AutoQualitySettings::Activate(int currentQuality)
{
    Log::Info("AutoSettings quality: {0}", currentQuality);
    _settingsModule->SetQualityLevel(currentQuality);
    if (currentQuality == 0)
        co_return;

    // Lets the new level settle, so the cost of switching is not measured.
    co_await Seconds(SettlingSeconds);
    int frames = 0;
    float elapsed = 0;
    while (elapsed < checkDuration)
    {
        ++frames;
        elapsed += Time::RealDelta();
        co_await NextFrame();
    }
    // With the defaults, 25 frames in 5 seconds step down a level and 26 keep it. The recursion
    // ends at level 0, which is not measured.
    if (frames <= minFPS)
        co_await Activate(currentQuality - 1);
}
