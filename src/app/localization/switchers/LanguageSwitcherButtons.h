#pragma once

#include "engine/Engine.h"
#include "engine/widgets/text/Label.h"

/// The button of one language. Its template binds the click to Activate.
class ButtonLanguageSwitcher : public Behaviour
{
public:
    void Init(const std::string& language, std::string keyLanguage);
    void Activate();

    Ref<Label> languageText;

private:
    std::string _keyLanguage;
};

/// Makes one button per language file, each labelled in its own language.
class LanguageSwitcherButtons : public Behaviour
{
public:
    void SpawnButtonLanguageSwitcher(const std::string& language, std::string keyLanguage);

    Template buttonLanguageSwitcher;
    Ref<Node> spawnButtons;

private:
    void OnStart() override;
};
