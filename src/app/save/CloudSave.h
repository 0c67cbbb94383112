#pragma once

#include "app/Namespaces.h"
#include "app/save/LocalSave.h"
#include "engine/Engine.h"

namespace Services::SaveLoadService
{

/// The save in the signed-in player's cloud records.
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

    /// One try at sending a section, or a last-save time, its failure logged.
    Task<> TrySave(SaveKey key, GameDataDictionaries data);
    Task<> TrySaveLastTime(DateTime time);

    /// The last-save time that a save beginning now sends after its section. It counts as the cloud's from now on,
    /// whatever becomes of it, so that the local write begun with the save can be timed after it.
    DateTime NextSaveTime();

    /// The latest last-save time that the cloud is known to hold or has been sent.
    DateTime LatestTime() const { return _latestTime; }

private:
    static void LogTimeSaved(const std::string& writeLock);

    DateTime _latestTime = Calendar::Earliest;
};

}
