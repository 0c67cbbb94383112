#pragma once

#include "engine/storage/Database.h"
#include "engine/tasks/Task.h"
#include "online/RequestFailed.h"

#include <functional>

namespace online
{

enum class Call
{
    Initialize,
    SignIn,
    CloudSave,
    CloudLoad,
    FetchConfig,
    InitializeAds,
    LoadAd,
    ShowAd
};

/// What the on-device services share: online.db, and the way a request is answered.
class DeviceBackend : public engine::Object
{
public:
    DeviceBackend();

    engine::Task<> Initialize(std::string environment);
    bool IsInitialized() const { return _isInitialized; }
    const std::string& Environment() const { return _environment; }

    /// The round trip of one request: a frame at least. False when it failed.
    engine::Task<bool> Reach(Call call, std::string subject = {});
    /// The same for the services that need Initialize; a failure is a RequestFailed.
    engine::Task<> Request(Call call, std::string subject = {});
    /// A query whose failure is a RequestFailed.
    std::vector<engine::Database::Row> Query(const char* sql, const engine::Database::Row& parameters = {}) const;

    engine::Database database;

    /// For tests: which requests fail, and how many seconds each takes. The subject is the record's key or the ad unit.
    std::function<bool(Call, std::string_view subject)> fails;
    std::function<double(Call)> delay;

private:
    engine::Task<> Connect();

    engine::Task<> _connecting;
    std::string _environment;
    bool _isInitialized = false;
};

}
