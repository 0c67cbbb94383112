/*
 * Serves records from memory and writes each save through to the database. Save and Load check the
 * sign-in first, then wait for the request, then use RecordsOf, which fills a player's map from
 * the table on first use. Values are held as JSON text, so every Load parses afresh.
 */
#include "online/on_device/DeviceCloudSave.h"

#include <fmt/format.h>

using namespace engine;

namespace online
{

Task<std::string> DeviceCloudSave::Save(std::string key, Json value)
{
    // Taken before the wait, so the record goes to the player who asked, even if the session ends
    // meanwhile.
    const std::string player = SignedInPlayer();
    co_await _backend.Request(Call::CloudSave, key);

    Record& record = RecordsOf(player)[key];
    // The right side is built before the assignment, so it reads the old lock: a new record goes
    // from 0 to 1, the next save gives 2.
    record = {value.Dump(), record.writeLock + 1};
    _backend.database.Queue(fmt::format("record {} {}", player, key), "REPLACE INTO records VALUES (?, ?, ?, ?)",
                            {player, key, record.value, record.writeLock});
    _backend.database.Commit();
    co_return std::to_string(record.writeLock);
}

Task<std::optional<Json>> DeviceCloudSave::Load(std::string key)
{
    const std::string player = SignedInPlayer();
    co_await _backend.Request(Call::CloudLoad, key);

    const Records& records = RecordsOf(player);
    // A missing record is an ordinary answer, while a stored text that does not parse throws
    // Invalid.
    if (!records.contains(key))
        co_return std::nullopt;
    try
    {
        co_return Json::Parse(records.at(key).value);
    }
    catch (const DataError& error)
    {
        throw RequestFailed(RequestFailed::Invalid, error.what());
    }
}

std::string DeviceCloudSave::SignedInPlayer() const
{
    if (!_authentication.IsSignedIn())
        throw RequestFailed(RequestFailed::NotSignedIn, "Nobody is signed in");
    return _authentication.PlayerId();
}

DeviceCloudSave::Records& DeviceCloudSave::RecordsOf(const std::string& player)
{
    if (_recordsByPlayer.contains(player))
        return _recordsByPlayer[player];
    // Filled separately and stored at the end, so a failed query leaves no empty map behind and
    // the next call reads again.
    Records records;
    for (const Database::Row& row :
         _backend.Query("SELECT key, value, CAST(write_lock AS INTEGER) FROM records WHERE player = ?", {player}))
        records[std::get<std::string>(row[0])] = {std::get<std::string>(row[1]), std::get<std::int64_t>(row[2])};
    return _recordsByPlayer[player] = std::move(records);
}

}
