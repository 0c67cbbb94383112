#pragma once

#include "app/localization/Localization.h"

namespace engine
{
class Label;
}

/// Shows the text of its key on the label of its node, in whichever language is current.
class LocalizationText : public Localization
{
public:
    explicit LocalizationText(std::string key = {}) { fullKey = std::move(key); }

    /// "#rrggbb", or a colour's name.
    void SetLocalizationTextColor(std::string_view color);

private:
    void Initialize() override;
    void SetLocalizationItem(const Json& tree) override;
    bool FindLabel();

    Ref<Label> _textLabel;
};
