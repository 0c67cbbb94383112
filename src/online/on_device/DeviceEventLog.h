/*
 * One object stands behind both event interfaces. Each has its own switch, but they share the
 * table, the counter and the capacity.
 */
#pragma once

#include "online/IAnalytics.h"
#include "online/on_device/DeviceBackend.h"

namespace online
{

/// Keeps the latest analytics and attribution events in the table `events`.
class DeviceEventLog final : public IEventRecorder, public IAttribution
{
public:
    // Counts both services together, so a burst from one can push out events of the other.
    static constexpr std::int64_t Capacity = 1000;

    // Takes just the database: events bypass Reach, so its delays and failures do not touch them.
    explicit DeviceEventLog(DeviceBackend& backend) : _database(backend.database) {}

    void StartDataCollection() override { _isCollecting = true; }
    void Record(const std::string& name, const engine::Json& parameters) override;
    void Flush() override { _database.Commit(); }

    void Initialize(const AttributionConfig& config) override
    {
        // Kept for reading back through Attribution(); the stored events do not carry it.
        _attributionConfig = config;
        _isTracking = true;
    }
    const AttributionConfig& Attribution() const { return _attributionConfig; }
    void Track(const std::string& eventToken, const engine::Json& callbackParameters) override;

private:
    void Add(const char* service, const std::string& name, const engine::Json& parameters);

    engine::Database& _database;
    AttributionConfig _attributionConfig;
    // Runs on across both services; modulo Capacity, event 1000 gets the subject "event 0" again.
    std::int64_t _count = 0;
    bool _isCollecting = false;
    bool _isTracking = false;
};

}
