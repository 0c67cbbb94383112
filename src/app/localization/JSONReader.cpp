/*
 * Lists and reads files in one of two ways, asking FileSystemSettingsSO for the folder type on
 * every call. Names from the listing are meant to be passed back with the same folder to be read.
 */
#include "app/localization/JSONReader.h"

#include "app/localization/FileSystemSettingsSO.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Strings.h"

using namespace engine;

std::vector<std::string> JSONReader::GetAllFilesInDirectoryNames(const std::string& folder, std::string_view exclude)
{
    const FolderType type = FileSystemSettingsSO::CurrentFolderType();
    if (type != FolderType::StreamingAssets && type != FolderType::Resources)
    {
        Log::Error("Files in directory {} Not founded", folder);
        return {};
    }

    std::vector<std::string> names;
    std::error_code error;
    // With the error code a missing folder gives an empty loop instead of an exception.
    for (const auto& file : std::filesystem::directory_iterator(Files::Asset(folder), error))
    {
        const std::string name = file.path().filename();
        const bool isWanted = type == FolderType::StreamingAssets || name.ends_with(".json");
        if (file.is_regular_file() && isWanted && !Strings::Contains(name, exclude))
            names.push_back(name);
    }
    if (error && type == FolderType::StreamingAssets)
        Log::Error("Directory not found: {}", Files::Asset(folder).string());
    // The directory iterator promises no order, and callers may hold on to positions in this list.
    std::ranges::sort(names);
    return names;
}

std::string JSONReader::GetJsonData(const std::string& folder, const std::string& fileName)
{
    std::filesystem::path path = std::filesystem::path(folder) / fileName;
    switch (FileSystemSettingsSO::CurrentFolderType())
    {
    case FolderType::StreamingAssets:
        path = Files::Asset(path.string());
        if (const auto text = Files::Read(path))
            return *text;
        Log::Error("File not found: {}", path.string());
        break;
    case FolderType::Resources:
        // Text assets are looked up without their extension, so "English.json" is asked for as
        // "English".
        path.replace_extension();
        if (const auto text = Files::Read(DataAsset::FileOf(path.string())))
            return *text;
        Log::Error("File not found in Resources: {}", path.string());
        break;
    }
    return {};
}
