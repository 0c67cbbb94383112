#pragma once

#include "engine/core/Event.h"

#include <string>

/// What the machine that runs the game can do besides showing it. The requests are carried out only when the game
/// runs in a real window; tests and playtests can listen to them.
namespace engine::Device
{

/// Opens a web or mail address in the player's browser. Any other address is refused with a warning, and false.
bool OpenUrl(const std::string& url);
const Event<std::string>& OnOpenUrl();

/// One buzz of a strength in 0..1, where there is a vibrator.
void Vibrate(float strength, float seconds);
const Event<float, float>& OnVibrate();

/// The English name of the device's language, such as "Russian"; "English" until the platform layer sets it.
const std::string& Language();
/// From an ISO 639-1 code such as "ru". An unfamiliar one makes the language "Unknown".
void SetLanguageCode(std::string_view code);

}
