/*
 * Opens online.db and answers requests for the on-device services. Reach waits and reports the
 * outcome, Request builds on it and throws on failure or before Initialize has succeeded, and
 * Query turns a DataError into a RequestFailed. With `delay` and `fails` unset, requests take no
 * extra time and Reach succeeds.
 */
#include "online/on_device/DeviceBackend.h"

#include "engine/core/Error.h"
#include "engine/scene/Application.h"

using namespace engine;

namespace online
{

// IF NOT EXISTS lets this run against a file that already has the tables. The key of records is
// the pair of player and key, so players can use the same key without sharing a record.
static constexpr const char* Schema = R"(
    CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY NOT NULL, remembered INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS records (player TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,
                                        write_lock INTEGER NOT NULL, PRIMARY KEY (player, key));
    CREATE TABLE IF NOT EXISTS remote_config (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY, time TEXT, service TEXT, name TEXT, parameters TEXT);
)";

DeviceBackend::DeviceBackend() : database(App().DataFolder() / "online.db", Schema) {}

Task<> DeviceBackend::Initialize(std::string environment)
{
    // While connecting or once initialized, the caller gets the existing task and the new
    // environment is ignored. After a failed attempt this starts another.
    if (!_isInitialized && !_connecting.IsRunning())
    {
        _environment = std::move(environment);
        _connecting = Connect();
    }
    return _connecting;
}

Task<> DeviceBackend::Connect()
{
    _isInitialized = co_await Reach(Call::Initialize);
}

Task<bool> DeviceBackend::Reach(Call call, std::string subject)
{
    // Awaited even for 0 seconds, so the answer does not come within the caller's own frame.
    co_await RealSeconds(delay ? delay(call) : 0);
    co_return !fails || !fails(call, subject);
}

Task<> DeviceBackend::Request(Call call, std::string subject)
{
    // The flag is read after the round trip, so a request sent while Initialize still runs
    // succeeds if that has finished by then.
    if (!co_await Reach(call, subject) || !_isInitialized)
        throw RequestFailed(RequestFailed::Unavailable, "The service is unavailable");
}

std::vector<Database::Row> DeviceBackend::Query(const char* sql, const Database::Row& parameters) const
{
    try
    {
        return database.Query(sql, parameters);
    }
    catch (const DataError& error)
    {
        throw RequestFailed(RequestFailed::Unavailable, error.what());
    }
}

}
