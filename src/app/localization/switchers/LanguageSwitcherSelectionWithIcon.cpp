/*
 * Adds a flag to the language selector: the icon is set on enabling and again on each step, before
 * the base class does its part.
 */
#include "app/localization/switchers/LanguageSwitcherSelectionWithIcon.h"

#include "app/localization/KnownLanguages.h"
#include "app/localization/LocalizationSystem.h"

static std::string_view WithoutExtension(std::string_view name)
{
    // Removes one extension at most, so "English.json" and "English" compare equal.
    for (const std::string_view extension : {".json", ".png", ".jpg"})
        if (name.ends_with(extension))
            return name.substr(0, name.size() - extension.size());
    return name;
}

TexturePtr LanguageSwitcherSelectionWithIcon::GetFlagLanguage(std::string_view languageKey) const
{
    // Two lookups: the key finds the known language, whose flagFile then finds the texture. A miss
    // in either gives defaultFlagLanguage.
    const auto language = std::ranges::find(KnownLanguages, WithoutExtension(languageKey), &KnownLanguage::name);
    if (language == std::end(KnownLanguages))
        return defaultFlagLanguage;
    const auto flag = std::ranges::find(flags, WithoutExtension(language->flagFile), &Texture::Name);
    return flag == flags.end() ? defaultFlagLanguage : *flag;
}

void LanguageSwitcherSelectionWithIcon::OnEnable()
{
    SetIcon(LocalizationSystem::CurrentLanguageFileName());
    LanguageSwitcherSelection::OnEnable();
}

void LanguageSwitcherSelectionWithIcon::Activate(const std::string& keyLanguage)
{
    // Uses the new key itself, so the icon does not depend on SetLanguage having run.
    SetIcon(keyLanguage);
    LanguageSwitcherSelection::Activate(keyLanguage);
}
