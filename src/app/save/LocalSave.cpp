/*
 * Stores each section as encrypted JSON in its own file, with the last-save time and the
 * unverified marks in the preferences. Loading keeps three failures apart, as the caller treats
 * them differently: missing, unreadable and sealed. Saving encrypts at once and leaves the writing
 * to FileWriter; the callback is the place to move the time or clear a mark.
 */
#include "app/save/LocalSave.h"

#include "app/save/AesEncryption.h"
#include "engine/core/Files.h"
#include "engine/scene/Application.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/Preferences.h"

namespace Services::SaveLoadService
{

using namespace engine;

namespace LocalSave
{

static std::string UnverifiedKey(SaveKey key)
{
    return fmt::format("Unverified_{}", NameOf(key));
}

static void StoreTime(std::string_view name, DateTime time)
{
    Preferences::SetString(name, Calendar::Format(time, SaveTimeFormat));
    Preferences::Save();
}

std::filesystem::path FileOf(SaveKey key)
{
    return App().DataFolder() / fmt::format("{}.json", NameOf(key));
}

LocalCopy LoadGameDataFromLocal(SaveKey key)
{
    const std::filesystem::path file = FileOf(key);
    try
    {
        // A missing file is no error and leaves no mark.
        if (!exists(file))
            return {};
        const auto text = Files::Read(file);
        if (!text)
            throw DataError("The file cannot be read");
        return {Json::Parse(AesEncryption::Decrypt(*text)).As<GameDataDictionaries>()};
    }
    catch (const std::runtime_error& error)
    {
        Log::Error("Error loading and deserializing {0}: {1}", NameOf(key), error.what());
        // With Earliest as its mark, the section loses to any cloud time until it is verified
        // again.
        MarkUnverified(key, Calendar::Earliest);
        return {};
    }
    catch (const InvalidOperation& error)
    {
        Log::Error("Error loading and deserializing {0}: {1}", NameOf(key), error.what());
        return {.isSealed = true};
    }
}

void SaveGameDataToLocal(SaveKey key, const GameDataDictionaries& data, std::function<void()> onWritten)
{
    std::string text;
    try
    {
        // Encrypted before the call returns, so the data need not outlive it, and later changes do
        // not reach this write.
        text = AesEncryption::Encrypt(Json::From(data).Dump());
    }
    catch (const InvalidOperation& error)
    {
        // As a failed write: the file stays as it was, and so does the last-save time.
        return Log::Error("Could not write {}: {}", FileOf(key).string(), error.what());
    }
    FileWriter::Write(FileOf(key), std::move(text), std::move(onWritten));
}

DateTime LoadLastSaveTimeFromLocal()
{
    const std::string text = Preferences::GetString(LAST_SAVE_DATE_KEY);
    const auto time = Calendar::Parse(text, SaveTimeFormat);
    // An empty text passes silently as no save yet; only a malformed one is logged. Both give
    // Earliest.
    if (!time && !text.empty())
        Log::Error("Invalid DateTime format in player preferences: {}", text);
    return time.value_or(Calendar::Earliest);
}

void SaveLastTimeToLocal(DateTime time)
{
    StoreTime(LAST_SAVE_DATE_KEY, time);
}

std::optional<DateTime> UnverifiedSince(SaveKey key)
{
    // A mark that does not parse counts as none.
    return Calendar::Parse(Preferences::GetString(UnverifiedKey(key)), SaveTimeFormat);
}

void MarkUnverified(SaveKey key, DateTime since)
{
    // The older time wins: a mark of 10:00 stays when 12:00 is passed, and without a mark 12:00 is
    // stored.
    StoreTime(UnverifiedKey(key), std::min(since, UnverifiedSince(key).value_or(since)));
}

void MarkVerified(SaveKey key)
{
    Preferences::DeleteKey(UnverifiedKey(key));
    Preferences::Save();
}

}

}
