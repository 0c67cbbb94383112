/*
 * Shows one of two header signs, depending on the flag it is given, and sets the rack's name on
 * its texts.
 */
#pragma once

#include "app/localization/LocalizationText.h"

/// The name on a rack's header.
class RackSign : public Behaviour
{
public:
    void Init(bool useBigSign, const std::string& localizationKey)
    {
        bigSign->SetActive(useBigSign);
        sign->SetActive(!useBigSign);
        // Every text gets the key, whichever sign is showing.
        for (const Ref<LocalizationText>& text : nameTextLocalizeds)
            text->SetFullKey(localizationKey);
    }

    Ref<Node> bigSign;
    Ref<Node> sign;
    std::vector<Ref<LocalizationText>> nameTextLocalizeds;
};
