#pragma once

#include "engine/Engine.h"
#include "online/IRemoteConfig.h"

/// Fetches the remote configuration after the sign-in. No fetched value changes the game.
class RemoteConfigSystem : public Object
{
public:
    void InitializeAfterAuth();

    /// The fetched value, or the default when there is none of that type.
    float GetFloat(std::string_view key, float defaultValue) const;
    int GetInt(std::string_view key, int defaultValue) const;
    std::string GetString(std::string_view key, std::string defaultValue) const;
    bool GetBool(std::string_view key, bool defaultValue) const;
    /// A data table that was not fetched is read from the file Settings/<key>, which this build does not ship.
    std::string GetJson(std::string_view key, std::string defaultValue) const;

    /// True once the fetch has ended.
    bool initialized = false;

private:
    Task<> InitializeRemoteConfig();
    void FirstInitializeRemoteConfig() { initialized = true; }
    void OnRemoteConfigFetched(online::ConfigOrigin origin);
    void SendRemoteLocalization() const;
};
