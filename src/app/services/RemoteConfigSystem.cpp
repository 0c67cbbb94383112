/*
 * Fetches the remote configuration and answers lookups by key. InitializeAfterAuth clears the
 * ready flag and starts the fetch; the flag is set again when the fetch ends, or at once without a
 * sign-in. The typed getters share Fetched, which falls back to the caller's default, while
 * GetJson has a fallback of its own for the data tables.
 */
#include "app/services/RemoteConfigSystem.h"

#include "app/localization/LocalizationSystem.h"
#include "engine/core/DataAsset.h"
#include "online/Online.h"

// T is taken from the default, so the default's type decides what is asked for. A DataError from
// the lookup becomes the default and does not reach the caller.
template <class T>
static T Fetched(std::string_view key, T defaultValue)
{
    try
    {
        return online::RemoteConfig().Values().Get(key, defaultValue);
    }
    catch (const DataError&)
    {
        return defaultValue;
    }
}

void RemoteConfigSystem::InitializeAfterAuth()
{
    // Cleared first, so that a repeated call does not leave the flag of an earlier fetch standing.
    initialized = false;
    InitializeRemoteConfig();
}

Task<> RemoteConfigSystem::InitializeRemoteConfig()
{
    online::RemoteConfig().OnFetchCompleted.Subscribe(this, &RemoteConfigSystem::OnRemoteConfigFetched);
    // Without a sign-in nothing is fetched, yet the system counts as initialised, so nobody waits
    // in vain.
    if (!online::Authentication().IsSignedIn())
        co_return FirstInitializeRemoteConfig();

    const Json userAttributes = Json::Object(), appAttributes = Json::Object();
    co_await online::RemoteConfig().Fetch(userAttributes, appAttributes);
    initialized = true;
}

// Cached and default values are accepted as well: they cause a warning, but initialisation ends
// all the same.
void RemoteConfigSystem::OnRemoteConfigFetched(online::ConfigOrigin origin)
{
    if (origin == online::ConfigOrigin::Remote)
        Log::Info("Fetched from REMOTE");
    else
        Log::Warning("RemoteConfig fetched from {0}, not remote!",
                     origin == online::ConfigOrigin::Cached ? "Cached" : "Default");
    FirstInitializeRemoteConfig();
    // One fetch, one report. The next InitializeRemoteConfig subscribes again.
    online::RemoteConfig().OnFetchCompleted.Unsubscribe(this);
}

float RemoteConfigSystem::GetFloat(std::string_view key, float defaultValue) const
{
    return Fetched(key, defaultValue);
}

int RemoteConfigSystem::GetInt(std::string_view key, int defaultValue) const
{
    return Fetched(key, defaultValue);
}

std::string RemoteConfigSystem::GetString(std::string_view key, std::string defaultValue) const
{
    return Fetched(key, std::move(defaultValue));
}

bool RemoteConfigSystem::GetBool(std::string_view key, bool defaultValue) const
{
    return Fetched(key, defaultValue);
}

// Looks first at the fetched values, then, for the tables listed here, at a settings file, and
// last at the default. So "RecipeDataConfig", when not fetched, is read from
// Settings/RecipeDataConfig and its default is not used, while an unlisted key gets the default.
std::string RemoteConfigSystem::GetJson(std::string_view key, std::string defaultValue) const
{
    static constexpr std::string_view DataKeys[] = {"ProgressDataConfig", "AdsDonateDataConfig", "IngredientDataConfig",
                                                    "RecipeDataConfig", "LicenseDataConfig"};
    if (const Json* value = online::RemoteConfig().Values().Find(key))
        return value->Dump();
    if (std::ranges::count(DataKeys, key) > 0)
        return Json::Load(DataAsset::FileOf(fmt::format("Settings/{}", key))).Dump();
    return defaultValue;
}

void RemoteConfigSystem::SendRemoteLocalization() const
{
    LocalizationSystem::SetRemoteDataLanguage({{"Russian", GetJson("RussianLocale", "")},
                                               {"Spanish", GetJson("SpanishLocale", "")},
                                               {"Portuguese", GetJson("PortugueseLocale", "")},
                                               {"English", GetJson("EnglishLocale", "")}});
}
