/*
 * Turns an intensity and a duration in seconds into a call of the device's vibrator. The free
 * functions share one Vibrations object, which holds the player's switch.
 */
#include "app/settings/VibrationService.h"

#include "engine/Engine.h"
#include "engine/platform/Device.h"

namespace
{

struct Vibrations : Object
{
    bool isEnabled = true;

    Task<> Vibrate(float intensity, float duration)
    {
        // Both branches wait a frame, so the caller sees the same timing with the switch off.
        if (isEnabled)
            co_await AndroidVibrate(intensity, duration);
        else
            co_await NextFrame();
    }

    // Does not look at the switch; Vibrate does. An intensity of 0.5 gives 127.5, cut to an
    // amplitude of 127, and 0 is raised to 1. A duration of 0.25 becomes 250 milliseconds.
    Task<> AndroidVibrate(float intensity, float duration)
    {
        const auto milliseconds = static_cast<std::int64_t>(duration * 1000);
        // Even the faintest touch is felt.
        const int amplitude = static_cast<int>(std::clamp(std::trunc(intensity * 255), 1.0f, 255.0f));
        if (Device::HasAmplitudeControl())
            Device::Vibrate({.milliseconds = milliseconds, .amplitude = amplitude});
        else
            Device::Vibrate({.milliseconds = milliseconds});
        co_await NextFrame();
    }
};

RunLocal<Vibrations> vibrations;

}

bool& VibrationService::IsVibrationEnabled()
{
    // A reference, so that the settings can write the switch through it.
    return vibrations->isEnabled;
}

Task<> VibrationService::Vibrate(float intensity, float duration)
{
    return vibrations->Vibrate(intensity, duration);
}

Task<> VibrationService::AndroidVibrate(float intensity, float duration)
{
    return vibrations->AndroidVibrate(intensity, duration);
}
