/*
 * Reads and writes the cloud records, and turns failed requests into return values or log lines so
 * that the awaiting code can go on. _latestTime links the calls: reading the cloud's time sets it,
 * NextSaveTime raises it, and LatestTime offers it for timing local writes.
 */
#include "app/save/CloudSave.h"

#include "online/Online.h"

namespace Services::SaveLoadService
{

Task<std::optional<DateTime>> CloudSave::LoadLastSaveTimeFromCloud()
{
    try
    {
        // A missing record leaves _latestTime as it was, and a string that does not parse makes it
        // Earliest. Only a failed request gives nullopt.
        const auto record = co_await online::CloudSave().Load(LAST_SAVE_DATE_KEY);
        if (!record)
            Log::Info("There is no such key as LastSaveDate!");
        else if (record->IsString())
            _latestTime = Calendar::Parse(record->As<std::string>(), SaveTimeFormat).value_or(Calendar::Earliest);
        co_return _latestTime;
    }
    catch (const online::RequestFailed& error)
    {
        Log::Error("{}", error.what());
        co_return std::nullopt;
    }
}

Task<CloudSave::Answer> CloudSave::LoadGameDataFromCloud(SaveKey key)
{
    try
    {
        if (const auto record = co_await online::CloudSave().Load(NameOf(key)))
            co_return Answer{.data = record->As<GameDataDictionaries>()};
        Log::Info("There is no such key as {0} in cloud. Returning new instance.", NameOf(key));
        // No data with hasFailed still false means there is no record, which the caller must not
        // confuse with a failed read.
        co_return Answer{};
    }
    catch (const std::runtime_error& error)
    {
        Log::Error("Cloud load error for {0}: {1}", NameOf(key), error.what());
        co_return Answer{.hasFailed = true};
    }
}

DateTime CloudSave::NextSaveTime()
{
    // Never moves back: if 12:05 is known and this clock says 12:00, it stays 12:05.
    _latestTime = std::max(_latestTime, Calendar::UtcNow());
    return Calendar::UtcNow();
}

void CloudSave::LogTimeSaved(const std::string& writeLock)
{
    Log::Info("Successfully saved LastSaveDate:{} with updated write lock {}", Calendar::Format(Calendar::UtcNow()),
              writeLock);
}

// The data is taken by value, so changes to the live container during the upload do not touch it.
Task<> CloudSave::TrySave(SaveKey key, GameDataDictionaries data)
{
    try
    {
        co_await online::CloudSave().Save(NameOf(key), Json::From(data));
        Log::Info("File saved!");
    }
    catch (const online::RequestFailed& error)
    {
        Log::Error("{}", error.what());
    }
}

Task<> CloudSave::TrySaveLastTime(DateTime time)
{
    try
    {
        const std::string writeLock =
            co_await online::CloudSave().Save(LAST_SAVE_DATE_KEY, Calendar::Format(time, SaveTimeFormat));
        LogTimeSaved(writeLock);
    }
    catch (const online::RequestFailed& error)
    {
        Log::Error("{}", error.what());
    }
}

}
