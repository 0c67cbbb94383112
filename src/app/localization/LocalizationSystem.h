#pragma once

#include "engine/core/Event.h"
#include "engine/core/Json.h"

#include <map>

/// The language files and the choice among them. On first use it reads them all and selects the saved language,
/// else the device's, else English.
namespace LocalizationSystem
{

inline constexpr const char* FolderPath = "Localization";
inline constexpr const char* KeyLanguageSave = "keyLanguage";
inline constexpr const char* KeyDefaultLanguage = "English.json";

const std::vector<std::string>& LocalizationFileNames();
/// The raw text of each file, in the same order.
const std::vector<std::string>& LanguageJsons();
/// -1, and an empty name, while no language is selected.
int CurrentLanguageIndex();
std::string CurrentLanguageFileName();
const engine::Json& CurrentJSONNode();
/// The parsed file; null, and an error in the log, when it is not valid JSON.
engine::Json ParseLanguage(size_t index);

/// Raised after a selection, in this order: with the key that was asked for, and with the new tree.
const engine::Event<std::string>& OnLanguageChangedTo();
const engine::Event<engine::Json>& OnLanguageChanged();

/// Selects the first file whose name contains the key, and remembers the key.
void SetLanguage(std::string keyLanguage);
void SetLanguageByCode(std::string_view code);
/// The file of the device's language, or the English one.
std::string GetLanguageBySystem();
/// "de" gives "German".
std::string ConvertLanguageCodeToFull(std::string_view code);
/// Replaces the text of each file by the entry of its language, such as "Russian", where there is one.
void SetRemoteDataLanguage(const std::map<std::string, std::string>& localization);

/// Whether the current language is written from right to left: Arabic, of the languages the game has.
bool IsRightToLeft();
/// Shapes the text while the language is Arabic.
std::string ArabicFix(std::string value);

/// A T whose field `jsonNodeToClass` is read from the current language's top-level member of that name.
template <class T>
T GetLocalizedData(const std::string& jsonNodeToClass)
{
    return engine::Json::Object({{jsonNodeToClass, CurrentJSONNode()[jsonNodeToClass]}}).As<T>();
}

}
