#include "app/save/SaveLoadService.h"

#include "online/Online.h"

namespace Services::SaveLoadService
{

using namespace LocalSave;

static bool IsLocalNewer(SaveKey key, DateTime localTime, DateTime cloudTime)
{
    // An unverified section wins only over a cloud that has not moved on since the save it stems from.
    if (const auto since = UnverifiedSince(key))
        return *since != Calendar::Earliest && *since >= cloudTime;
    return localTime > cloudTime;
}

static void RaiseLocalTimeTo(DateTime cloudTime)
{
    if (LoadLastSaveTimeFromLocal() < cloudTime)
        SaveLastTimeToLocal(cloudTime);
}

Task<> SaveLoadService::Initialize()
{
    IsInited = false;
    CreateBasicContainer();
    co_await SaveInitializeByNewest();
    IsInited = true;
    Log::Info("Finished SaveLoad initialization");
}

GameDataDictionaries& SaveLoadService::GetData(SaveKey saveKey)
{
    if (!IsInited)
        Log::Error("SaveLoadService is NOT Initialized!");
    return _saveCollection[saveKey];
}

void SaveLoadService::SaveData(SaveKey saveKey)
{
    if (!_saveCollection.contains(saveKey))
        return fmt::print("{} has no container before Initialize and was not saved\n", NameOf(saveKey));

    if (_mayUpload && online::Authentication().IsSignedIn())
        SaveGameDataToCloud(saveKey);
    else
        WriteLocally(saveKey);
}

void SaveLoadService::CreateBasicContainer()
{
    for (const SaveKey key : AllSaveKeys)
        _saveCollection.try_emplace(key);
}

Task<> SaveLoadService::SaveInitializeByNewest()
{
    if (!online::Authentication().IsSignedIn())
    {
        for (const SaveKey key : AllSaveKeys)
        {
            _saveCollection[key] = LoadGameDataFromLocal(key).data.value_or(GameDataDictionaries());
            co_await _cloud.TrySave(key, _saveCollection[key]);
            WriteLocally(key);
            co_await _cloud.TrySaveLastTime(Calendar::UtcNow());
        }
        co_return;
    }

    const DateTime localTime = LoadLastSaveTimeFromLocal();
    std::optional<DateTime> cloudTime = co_await _cloud.LoadLastSaveTimeFromCloud();
    // A cloud time that could not be read counts as the earliest. That is safe only where the local one is no later.
    if (!cloudTime && localTime == Calendar::Earliest)
        cloudTime = Calendar::Earliest;
    std::map<SaveKey, Source> sources;
    for (const SaveKey key : AllSaveKeys)
        sources[key] = co_await LoadSection(key, localTime, cloudTime);

    // A write renews the local time, so the sections that it must not speak for go first.
    for (const auto [key, source] : sources)
        if (source == Source::Cloud)
            KeepCloudCopy(key, *cloudTime);
    _mayUpload = std::ranges::none_of(sources, [](const auto& entry) { return entry.second == Source::Fallback; });
    for (const auto [key, source] : sources)
    {
        if (source == Source::Cloud)
            continue;
        if (_mayUpload)
            co_await SaveGameDataToCloud(key);
        else
            WriteLocally(key);
    }
}

Task<SaveLoadService::Source> SaveLoadService::LoadSection(SaveKey key, DateTime localTime,
                                                           std::optional<DateTime> cloudTime)
{
    const LocalCopy local = LoadGameDataFromLocal(key);
    CloudSave::Answer answer{.hasFailed = !cloudTime};
    if (cloudTime && !(local.data && IsLocalNewer(key, localTime, *cloudTime)))
        answer = co_await _cloud.LoadGameDataFromCloud(key);

    _saveCollection[key] = answer.data.value_or(local.data.value_or(GameDataDictionaries()));
    // A sealed file that would have won, or that the cloud has no copy of, may hold the newest save: it must stay
    // the newest, so nothing of this run may be uploaded. It is not marked, as it is not at fault.
    if (local.isSealed && !(answer.data && !IsLocalNewer(key, localTime, *cloudTime)))
        co_return Source::Fallback;
    if (answer.data)
        co_return Source::Cloud;
    if (answer.hasFailed)
    {
        MarkUnverified(key, local.data ? localTime : Calendar::Earliest);
        co_return Source::Fallback;
    }
    MarkVerified(key);
    co_return Source::Local;
}

Task<> SaveLoadService::SaveGameDataToCloud(SaveKey key)
{
    // The file is written at once, not once the cloud has answered, so that a save begun as the game quits is kept.
    const DateTime time = _cloud.NextSaveTime();
    WriteLocally(key);
    co_await _cloud.TrySave(key, _saveCollection[key]);
    co_await _cloud.TrySaveLastTime(time);
}

void SaveLoadService::WriteLocally(SaveKey key)
{
    // The times are whole seconds and the cloud wins a tie, so this write must be later than whatever it has had.
    *_leastLocalTime = _cloud.LatestTime() + std::chrono::seconds(1);
    SaveGameDataToLocal(key, _saveCollection[key],
                        [least = _leastLocalTime] { SaveLastTimeToLocal(std::max(Calendar::UtcNow(), *least)); });
}

void SaveLoadService::KeepCloudCopy(SaveKey key, DateTime cloudTime)
{
    MarkUnverified(key, Calendar::Earliest); // The file is stale until this write is through.
    SaveGameDataToLocal(key, _saveCollection[key], [key, cloudTime] {
        MarkVerified(key);
        RaiseLocalTimeTo(cloudTime);
    });
}

}
