/*
 * Moves to the neighbouring language in a list copied at start, and hands its key to the virtual
 * Activate, which a subclass can extend.
 */
#include "app/localization/switchers/LanguageSwitcherSelection.h"

#include "app/localization/LocalizationSystem.h"

void LanguageSwitcherSelection::OnStart()
{
    _languageKeys = LocalizationSystem::LocalizationFileNames();
    for (const std::string& key : _languageKeys)
        Log::Info("{}", key);
}

void LanguageSwitcherSelection::OnEnable()
{
    buttonNextLanguage->OnClick.Subscribe(WhileEnabled(), [this] { SetNextLanguage(); });
    buttonPreviousLanguage->OnClick.Subscribe(WhileEnabled(), [this] { SetPreviousLanguage(); });
}

void LanguageSwitcherSelection::SetNextLanguage()
{
    const int current = LocalizationSystem::CurrentLanguageIndex();
    // With three languages, index 2 wraps to 0. The signed std::ssize lets an index of -1 go to 0
    // as well.
    Activate(_languageKeys.at(current < std::ssize(_languageKeys) - 1 ? current + 1 : 0));
}

void LanguageSwitcherSelection::SetPreviousLanguage()
{
    const int current = LocalizationSystem::CurrentLanguageIndex();
    // Index 0 or below wraps to the last key; at() throws when the list is empty.
    Activate(_languageKeys.at(current <= 0 ? _languageKeys.size() - 1 : current - 1));
}

void LanguageSwitcherSelection::Activate(const std::string& keyLanguage)
{
    Log::Info("Selected Language: {}", keyLanguage);
    LocalizationSystem::SetLanguage(keyLanguage);
}
