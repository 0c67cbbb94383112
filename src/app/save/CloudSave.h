#pragma once

#include "app/Namespaces.h"
#include "app/save/LocalSave.h"
#include "engine/Engine.h"

namespace Services::SaveLoadService
{

/// The save in the signed-in player's cloud records. Its last-save time is renewed only while it lacks nothing.
class CloudSave : public Object
{
public:
    struct Answer
    {
        bool hasFailed = false;
        /// Nothing when there is no such record.
        std::optional<GameDataDictionaries> data;
    };

    /// Nothing when the read failed.
    Task<std::optional<DateTime>> LoadLastSaveTimeFromCloud();
    Task<Answer> LoadGameDataFromCloud(SaveKey key);

    /// Takes a snapshot for the next Upload.
    void Queue(SaveKey key, const GameDataDictionaries& data) { _waiting[key] = Json::From(data); }
    /// Sends what is queued, then the time. What fails stays queued.
    Task<> Upload();

    /// One try at sending a section, or the time, its failure logged; nothing stays queued, and the time sent
    /// does not count as the cloud's. A start with nobody signed in saves every section so, and both tries fail.
    Task<> TrySave(SaveKey key, GameDataDictionaries data);
    Task<> TrySaveLastTime();

    /// The latest last-save time that the cloud is known to hold or has been sent.
    DateTime LatestTime() const { return _latestTime; }

    /// The cloud holds every save so far, under this time.
    Event<DateTime> OnCaughtUp;

private:
    Task<> UploadWaiting();
    Task<> SaveGameDataToCloud(SaveKey key);
    Task<> SaveLastTimeToCloud();
    static void LogTimeSaved(const std::string& writeLock);

    std::map<SaveKey, Json> _waiting;
    Task<> _upload;
    DateTime _latestTime = Calendar::Earliest;
};

}
