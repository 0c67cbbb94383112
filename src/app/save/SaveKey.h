/*
 * Lists the save sections and maps each to its name by position. The enum's values index
 * SaveKeyNames, and AllSaveKeys is built from that array's size.
 */
#pragma once

#include "app/Namespaces.h"

#include <array>
#include <string_view>

namespace Services::SaveLoadService
{

/// The sections of the save. A section's name is its file's stem and its key in the cloud.
enum class SaveKey
{
    Settings,
    GoldData,
    BrolickData,
    StorageData,
    ProgressData,
    DeliveryData,
    DeliveryQueueData,
    TutorialCompleteData,
    Bags,
    GameStartTrashCleared,
    TrashData,
    LicenseData,
    PlacementObjectData,
    StoreProducts,
    GameData
};

// Same order as the enum: DeliveryData is 5, and so is its name. Renaming an entry cuts it off
// from existing files and cloud records.
inline constexpr std::array SaveKeyNames{
    "Settings",     "GoldData",          "BrolickData",          "StorageData",   "ProgressData",
    "DeliveryData", "DeliveryQueueData", "TutorialCompleteData", "Bags",          "GameStartTrashCleared",
    "TrashData",    "LicenseData",       "PlacementObjectData",  "StoreProducts", "GameData"};

inline constexpr auto AllSaveKeys = [] {
    std::array<SaveKey, SaveKeyNames.size()> keys{};
    for (size_t i = 0; i < keys.size(); ++i)
        keys[i] = SaveKey(i);
    return keys;
}();

constexpr const char* NameOf(SaveKey key)
{
    // An enumerator without a name makes at() throw.
    return SaveKeyNames.at(size_t(key));
}

}
