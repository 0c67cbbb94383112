#pragma once

#include "app/Namespaces.h"
#include "app/save/GameDataDictionaries.h"
#include "app/save/SaveKey.h"
#include "engine/core/DateTime.h"

#include <functional>

namespace Services::SaveLoadService
{

/// The name and the form of the last-save time, in the preferences and in the cloud alike. It is UTC.
inline constexpr const char* LAST_SAVE_DATE_KEY = "LastSaveDate";
inline constexpr std::string_view SaveTimeFormat = "yyyy-MM-dd HH:mm:ss";

/// The save on this device: one encrypted file per section, and the time of the last write.
namespace LocalSave
{

std::filesystem::path FileOf(SaveKey key);

/// A section's file as this build finds it.
struct LocalCopy
{
    /// Nothing when the file is missing or unreadable.
    std::optional<GameDataDictionaries> data;
    /// The build's key or IV does not fit the cipher: the file may hold a sound save that it can neither read nor
    /// replace.
    bool isSealed = false;
};

LocalCopy LoadGameDataFromLocal(SaveKey key);
/// A container that cannot be encrypted is logged as a failed write, and the file stays as it was.
void SaveGameDataToLocal(SaveKey key, const GameDataDictionaries& data, std::function<void()> onWritten);

engine::DateTime LoadLastSaveTimeFromLocal();
void SaveLastTimeToLocal(engine::DateTime time);

/// A section is unverified when play went on with it although a read had failed, so that a newer last-save time says
/// nothing about it. This is the time of the save it really stems from: Earliest for one that was begun empty.
std::optional<engine::DateTime> UnverifiedSince(SaveKey key);
/// An earlier mark stays.
void MarkUnverified(SaveKey key, engine::DateTime since);
void MarkVerified(SaveKey key);

}

}
