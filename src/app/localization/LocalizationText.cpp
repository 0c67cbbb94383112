/*
 * Keeps a Label showing the localized text. Each entry point goes through FindLabel first, so a
 * missing label leaves the display untouched.
 */
#include "app/localization/LocalizationText.h"

#include "engine/core/Strings.h"
#include "engine/widgets/text/Label.h"

void LocalizationText::SetLocalizationTextColor(std::string_view color)
{
    // A colour that does not parse leaves the current one in place.
    if (const auto parsed = Strings::ParseColor(color); parsed && FindLabel())
        _textLabel->color = *parsed;
}

void LocalizationText::Initialize()
{
    if (!FindLabel())
        return Log::Warning("There is no Label on {}", GetTransPath(*node));
    Localization::Initialize();
}

void LocalizationText::SetLocalizationItem(const Json&)
{
    const std::string text = GetLangData();
    if (FindLabel())
        _textLabel->SetText(text);
}

bool LocalizationText::FindLabel()
{
    // Looked up once and kept; while the Ref is empty, each call searches again.
    if (!_textLabel)
        _textLabel = node->Get<Label>();
    return bool(_textLabel);
}
