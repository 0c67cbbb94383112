/*
 * Holds the language files, the chosen index and its parsed tree in one store, which the accessors
 * reach through Started. The first access loads the files and then selects a language. SetLanguage
 * is where every selection ends up: it updates the store, raises both events and saves the key.
 * Remote texts replace the loaded ones in place, after which the selection is made again so that
 * they are parsed and announced.
 */
#include "app/localization/LocalizationSystem.h"

#include "app/localization/JSONReader.h"
#include "app/localization/KnownLanguages.h"
#include "engine/Engine.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/text/Arabic.h"

namespace LocalizationSystem
{

namespace
{

struct Store
{
    bool isStarted = false;
    std::vector<std::string> fileNames;
    std::vector<std::string> jsons;
    int currentIndex = -1;
    Json currentTree;
    Event<std::string> onLanguageChangedTo;
    Event<Json> onLanguageChanged;
};

RunLocal<Store> store;

void GetLocalLocalizations()
{
    store->fileNames = JSONReader::GetAllFilesInDirectoryNames(FolderPath, ".meta");
    // Filled in the order of the names, so one index serves both lists.
    for (const std::string& fileName : store->fileNames)
        store->jsons.push_back(JSONReader::GetJsonData(FolderPath, fileName));
}

void SelectPreferredLanguage()
{
    const std::string saved = Preferences::GetString(KeyLanguageSave);
    SetLanguage(saved.empty() ? GetLanguageBySystem() : saved);
}

Store& Started()
{
    // The flag is set before loading because SelectPreferredLanguage comes back here through
    // LocalizationFileNames; set afterwards, it would recurse without end.
    if (!std::exchange(store->isStarted, true))
    {
        GetLocalLocalizations();
        SelectPreferredLanguage();
    }
    return *store;
}

}

const std::vector<std::string>& LocalizationFileNames()
{
    return Started().fileNames;
}

const std::vector<std::string>& LanguageJsons()
{
    return Started().jsons;
}

int CurrentLanguageIndex()
{
    return Started().currentIndex;
}

std::string CurrentLanguageFileName()
{
    return CurrentLanguageIndex() < 0 ? "" : LocalizationFileNames().at(CurrentLanguageIndex());
}

const Json& CurrentJSONNode()
{
    return Started().currentTree;
}

Json ParseLanguage(size_t index)
{
    try
    {
        return Json::Parse(LanguageJsons().at(index));
    }
    catch (const DataError& error)
    {
        Log::Error("{}/{}: {}", FolderPath, LocalizationFileNames()[index], error.what());
        return {};
    }
}

const Event<std::string>& OnLanguageChangedTo()
{
    return Started().onLanguageChangedTo;
}

const Event<Json>& OnLanguageChanged()
{
    return Started().onLanguageChanged;
}

void SetLanguage(std::string keyLanguage)
{
    // This call also starts the system, so the store is filled before it is used directly below.
    const std::vector<std::string>& names = LocalizationFileNames();
    const auto found = std::ranges::find_if(names, [&](auto& name) { return Strings::Contains(name, keyLanguage); });
    if (found == names.end())
    {
        // The tree is left alone, so lookups go on using the texts that were loaded before. The
        // key is not saved either.
        store->currentIndex = -1;
        return Log::Error("No language was found with this name key {}", keyLanguage);
    }

    store->currentIndex = int(found - names.begin());
    store->currentTree = ParseLanguage(store->currentIndex);
    // Index and tree are already in place, so a handler that asks for the current language gets
    // the new one.
    store->onLanguageChangedTo(keyLanguage);
    store->onLanguageChanged(store->currentTree);
    Preferences::SetString(KeyLanguageSave, keyLanguage);
}

void SetLanguageByCode(std::string_view code)
{
    SetLanguage(ConvertLanguageCodeToFull(code) + ".json");
}

std::string GetLanguageBySystem()
{
    const std::string fileName = Device::Language() + ".json";
    // The name must match in full here, while SetLanguage is content with a part of it.
    return std::ranges::count(LocalizationFileNames(), fileName) > 0 ? fileName : KeyDefaultLanguage;
}

std::string ConvertLanguageCodeToFull(std::string_view code)
{
    const auto language = std::ranges::find(KnownLanguages, Strings::Lower(std::string(code)), &KnownLanguage::code);
    if (language != std::end(KnownLanguages))
        return std::string(language->name);
    Log::Error("Error in try to get full code: {}", code);
    return "English";
}

void SetRemoteDataLanguage(const std::map<std::string, std::string>& localization)
{
    const std::vector<std::string>& names = LocalizationFileNames();
    // The map is searched by the name up to its first point, so "Russian.json" looks for
    // "Russian".
    for (size_t i = 0; i < names.size(); ++i)
        // A language that the map does not deliver keeps its own texts.
        if (const auto entry = localization.find(names[i].substr(0, names[i].find('.')));
            entry != localization.end() && !entry->second.empty())
            store->jsons[i] = entry->second;
    // Without this the current tree would still hold the old texts, as only a selection parses
    // them.
    SelectPreferredLanguage();
}

bool IsRightToLeft()
{
    return CurrentLanguageFileName() == "Arabic.json";
}

std::string ArabicFix(std::string value)
{
    return IsRightToLeft() ? ShapeArabic(value) : value;
}

}
