#pragma once

#include "engine/Engine.h"
#include "engine/widgets/controls/Button.h"

/// Steps through the languages with two buttons, round and round.
class LanguageSwitcherSelection : public Behaviour
{
public:
    void SetNextLanguage();
    void SetPreviousLanguage();

    Ref<Button> buttonPreviousLanguage;
    Ref<Button> buttonNextLanguage;

protected:
    void OnEnable() override;
    virtual void Activate(const std::string& keyLanguage);

private:
    void OnStart() override;

    std::vector<std::string> _languageKeys;
};
