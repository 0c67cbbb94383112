#pragma once

#include "app/Namespaces.h"
#include "app/save/CloudSave.h"

namespace Services::SaveLoadService
{

/// Owns the live container of every save section. A module waits, reads its section, and saves after each change:
///
///     co_await _saveLoadService.WhenInited();
///     _saveLoadService.GetData(SaveKey::GoldData).intContainer.SetValue("_softCurrency", 250);
///     _saveLoadService.SaveData(SaveKey::GoldData);
class SaveLoadService : public Object
{
public:
    /// Loads every section from the newer side. The sign-in screen starts it.
    Task<> Initialize();
    auto WhenInited() const
    {
        return WaitUntil([this] { return IsInited; });
    }

    GameDataDictionaries& GetData(SaveKey saveKey);
    /// Starts saving the section as it is now, and returns at once.
    void SaveData(SaveKey saveKey);

    bool IsInited = false;

private:
    enum class Source
    {
        Local,
        Cloud,
        /// The local copy stands in for a cloud record that could not be read.
        Fallback
    };

    void CreateBasicContainer();
    Task<> SaveInitializeByNewest();
    Task<Source> LoadSection(SaveKey key, DateTime localTime, std::optional<DateTime> cloudTime);
    /// The section, then the last-save time, whatever became of the section; the file meanwhile.
    Task<> SaveGameDataToCloud(SaveKey key);
    void WriteLocally(SaveKey key);
    void KeepCloudCopy(SaveKey key, DateTime cloudTime);

    std::map<SaveKey, GameDataDictionaries> _saveCollection;
    CloudSave _cloud;
    /// Shared with the writes under way, which may end in any order and after the service has gone.
    std::shared_ptr<DateTime> _leastLocalTime = std::make_shared<DateTime>();
    /// Only a run that has compared every section with the cloud may replace what is there.
    bool _mayUpload = false;
};

}
