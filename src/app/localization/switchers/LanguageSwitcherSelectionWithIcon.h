#pragma once

#include "app/localization/switchers/LanguageSwitcherSelection.h"
#include "engine/widgets/Image.h"

/// The selector with the flag of the current language.
class LanguageSwitcherSelectionWithIcon : public LanguageSwitcherSelection
{
public:
    void SetIcon(std::string_view keyLanguage) { imageLanguageIcon->texture = GetFlagLanguage(keyLanguage); }
    TexturePtr GetFlagLanguage(std::string_view languageKey) const;

    /// Matched by name, such as "ES - Spain".
    std::vector<TexturePtr> flags;
    TexturePtr defaultFlagLanguage;
    Ref<Image> imageLanguageIcon;

private:
    void OnEnable() override;
    void Activate(const std::string& keyLanguage) override;
};
