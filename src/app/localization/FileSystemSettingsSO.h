#pragma once

#include "engine/core/Json.h"

enum class FolderType
{
    StreamingAssets,
    Resources
};

/// Says how the language files are found: as plain files, or as text assets named without their extension.
struct FileSystemSettingsSO
{
    FolderType useFilesFolder = FolderType::StreamingAssets;

    JSON_FIELDS(useFilesFolder)

    static FolderType CurrentFolderType();
    /// Does nothing while the asset is not loaded.
    static void SetCurrentFolderType(FolderType type);
};
