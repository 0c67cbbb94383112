#include "engine/platform/Device.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"

namespace engine::Device
{

namespace
{

struct State
{
    Event<std::string> onOpenUrl;
    Event<Vibration> onVibrate;
    Vibrator vibrator;
    std::string language = "English";
};

RunLocal<State> state;

constexpr std::pair<std::string_view, std::string_view> Languages[] = {
    {"ar", "Arabic"},  {"de", "German"},   {"en", "English"},   {"es", "Spanish"}, {"fr", "French"},
    {"it", "Italian"}, {"ja", "Japanese"}, {"ko", "Korean"},    {"pl", "Polish"},  {"pt", "Portuguese"},
    {"ru", "Russian"}, {"tr", "Turkish"},  {"uk", "Ukrainian"}, {"zh", "Chinese"}};

}

bool OpenUrl(const std::string& url)
{
    const bool isAddress = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    if (isAddress)
        state->onOpenUrl(url);
    else
        Log::Warning("Not a web or mail address: \"{}\"", url);
    return isAddress;
}

const Event<std::string>& OnOpenUrl()
{
    return state->onOpenUrl;
}

void SetVibrator(Vibrator vibrator)
{
    state->vibrator = std::move(vibrator);
}

bool HasAmplitudeControl()
{
    return state->vibrator.vibrate && state->vibrator.hasAmplitudeControl;
}

void Vibrate(const Vibration& vibration)
{
    state->onVibrate(vibration);
    if (state->vibrator.vibrate)
        state->vibrator.vibrate(vibration);
}

const Event<Vibration>& OnVibrate()
{
    return state->onVibrate;
}

const std::string& Language()
{
    return state->language;
}

void SetLanguageCode(std::string_view code)
{
    state->language = "Unknown";
    for (const auto& [known, name] : Languages)
        if (known == code)
            state->language = name;
}

}
