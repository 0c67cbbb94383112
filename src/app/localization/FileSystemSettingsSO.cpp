/*
 * Looks up the settings asset on every call of CurrentFolderType and keeps the pointer in
 * _instance, which is what SetCurrentFolderType changes, so the setter has an effect only after a
 * successful lookup.
 */
#include "app/localization/FileSystemSettingsSO.h"

#include "engine/core/DataAsset.h"

using namespace engine;

static RunLocal<FileSystemSettingsSO*> _instance;

FolderType FileSystemSettingsSO::CurrentFolderType()
{
    *_instance = DataAsset::Find<FileSystemSettingsSO>("FileSystemSettingsSO");
    if (*_instance)
        return (*_instance)->useFilesFolder;
    Log::Warning("FileSystemSettingsSO asset not found in Resources!. Please Create one and move to "
                 "Resources/FileSystemSettingsSO");
    return FolderType::StreamingAssets;
}

void FileSystemSettingsSO::SetCurrentFolderType(FolderType type)
{
    if (*_instance)
        (*_instance)->useFilesFolder = type;
}
