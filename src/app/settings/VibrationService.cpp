#include "app/settings/VibrationService.h"

#include "engine/Engine.h"
#include "engine/platform/Device.h"

namespace
{

struct Vibrator : Object
{
    bool isEnabled = true;

    Task<> Vibrate(float intensity, float duration)
    {
        // A vibrator knows the amplitudes 1 to 255.
        if (isEnabled)
            Device::Vibrate(std::clamp(std::trunc(intensity * 255), 1.0f, 255.0f) / 255, duration);
        co_await NextFrame();
    }
};

RunLocal<Vibrator> vibrator;

}

bool& VibrationService::IsVibrationEnabled()
{
    return vibrator->isEnabled;
}

Task<> VibrationService::Vibrate(float intensity, float duration)
{
    return vibrator->Vibrate(intensity, duration);
}
