/*
 * Builds a language menu at start: each localization file gets a button that remembers the file
 * name and passes it to LocalizationSystem when activated.
 */
#include "app/localization/switchers/LanguageSwitcherButtons.h"

#include "app/localization/LocalizationSystem.h"

void ButtonLanguageSwitcher::Init(const std::string& language, std::string keyLanguage)
{
    // Must run before Activate, which has no key to pass on until then.
    languageText->SetText(language);
    _keyLanguage = std::move(keyLanguage);
}

void ButtonLanguageSwitcher::Activate()
{
    Log::Info("Language {}", _keyLanguage);
    LocalizationSystem::SetLanguage(_keyLanguage);
}

void LanguageSwitcherButtons::OnStart()
{
    const std::vector<std::string>& fileNames = LocalizationSystem::LocalizationFileNames();
    // The index i ties the label to the key: both must come from the same file.
    for (size_t i = 0; i < fileNames.size(); ++i)
        SpawnButtonLanguageSwitcher(LocalizationSystem::ParseLanguage(i).Get("LanguageName", std::string()),
                                    fileNames[i]);
}

void LanguageSwitcherButtons::SpawnButtonLanguageSwitcher(const std::string& language, std::string keyLanguage)
{
    Instantiate<ButtonLanguageSwitcher>(buttonLanguageSwitcher, {.parent = spawnButtons})
        .Init(language, std::move(keyLanguage));
}
