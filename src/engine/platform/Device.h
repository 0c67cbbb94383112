#pragma once

#include "engine/core/Event.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

/// What the machine that runs the game can do besides showing it. The requests are carried out only when the game
/// runs in a real window; tests and playtests can listen to them.
namespace engine::Device
{

/// Opens a web or mail address in the player's browser. Any other address is refused with a warning, and false.
bool OpenUrl(const std::string& url);
const Event<std::string>& OnOpenUrl();

/// The device turned a request down.
struct DeviceError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// One request to the vibrator: so long, at an amplitude of 1..255, or at the vibrator's own strength without one.
struct Vibration
{
    std::int64_t milliseconds = 0;
    std::optional<int> amplitude;

    bool operator==(const Vibration&) const = default;
};

/// The machine's vibrator, as the platform layer reaches it. `vibrate` throws DeviceError when the device refuses.
struct Vibrator
{
    bool hasAmplitudeControl = false;
    std::function<void(const Vibration&)> vibrate;
};

/// For the platform layer. Until it hands one over there is no vibrator, and a vibration goes nowhere.
void SetVibrator(Vibrator vibrator);
/// Whether the vibrator can be given an amplitude; false where there is none.
bool HasAmplitudeControl();
/// Tells the listeners, then hands the vibration to the vibrator. Throws what the vibrator throws.
void Vibrate(const Vibration& vibration);
const Event<Vibration>& OnVibrate();

/// The English name of the device's language, such as "Russian"; "English" until the platform layer sets it.
const std::string& Language();
/// From an ISO 639-1 code such as "ru". An unfamiliar one makes the language "Unknown".
void SetLanguageCode(std::string_view code);

}
