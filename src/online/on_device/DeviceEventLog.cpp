/*
 * Record and Track drop their event unless their own service was started; otherwise Add queues an
 * insert and a clean-up. Add does not commit: Flush does, and so do other services that commit the
 * same database.
 */
#include "online/on_device/DeviceEventLog.h"

#include "engine/core/DateTime.h"

#include <fmt/format.h>

using namespace engine;

namespace online
{

void DeviceEventLog::Record(const std::string& name, const Json& parameters)
{
    if (_isCollecting)
        Add("analytics", name, parameters);
}

void DeviceEventLog::Track(const std::string& eventToken, const Json& callbackParameters)
{
    if (_isTracking)
        Add("attribution", eventToken, callbackParameters);
}

void DeviceEventLog::Add(const char* service, const std::string& name, const Json& parameters)
{
    // The subjects repeat, which bounds the queue as well as the table.
    _database.Queue(fmt::format("event {}", _count++ % Capacity),
                    "INSERT INTO events (time, service, name, parameters) VALUES (?, ?, ?, ?)",
                    {Calendar::Format(Calendar::UtcNow(), "yyyy-MM-dd HH:mm:ss"), service, name, parameters.Dump()});
    // Trims by id, not by time: with a highest id of 2500, rows up to 1500 go and the latest 1000
    // stay.
    _database.Queue("old events", "DELETE FROM events WHERE id <= (SELECT MAX(id) FROM events) - ?", {Capacity});
}

}
