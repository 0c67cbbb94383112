/*
 * After the round trip, merges the table into _values and then raises OnFetchCompleted. The
 * attributes are ignored, and a key gone from the table keeps its value.
 */
#include "online/on_device/DeviceRemoteConfig.h"

#include "engine/core/Log.h"

using namespace engine;

namespace online
{

Task<> DeviceRemoteConfig::Fetch(Json, Json)
{
    co_await _backend.Request(Call::FetchConfig);
    for (const Database::Row& row : _backend.Query("SELECT key, value FROM remote_config"))
    {
        const auto& key = std::get<std::string>(row[0]);
        try
        {
            // A text that does not parse is logged and skipped; the other rows still load.
            _values.Set(key, Json::Parse(std::get<std::string>(row[1])));
        }
        catch (const DataError& error)
        {
            Log::Error("remote_config: {}: {}", key, error.what());
        }
    }
    OnFetchCompleted(ConfigOrigin::Remote);
}

}
