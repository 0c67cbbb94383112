/*
 * Fills a preview cell with an icon, a value and a localized caption, either of the last two of
 * which may be empty.
 */
#pragma once

#include "app/Namespaces.h"
#include "app/localization/Localization.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/text/Label.h"

namespace UI::License
{

/// A small cell that previews something a licence unlocks.
class PreviewUnlockTemplate : public Behaviour
{
public:
    void Init(TexturePtr icon, std::string_view value, const std::string& keyLocalization)
    {
        iconPreview->texture = std::move(icon);
        valueText->SetText(value);
        // An empty value is made transparent while its node stays active, unlike the caption
        // below, whose node is switched off.
        valueText->color.a = value.empty() ? 0 : 1;
        localizedText->SetFullKey(keyLocalization);
        localizedText->node->SetActive(!keyLocalization.empty());
    }

    Ref<Image> iconPreview;
    Ref<Label> valueText;
    Ref<Localization> localizedText;
};

}
