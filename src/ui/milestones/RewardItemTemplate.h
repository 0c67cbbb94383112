#pragma once

#include "engine/Engine.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/text/Label.h"

/// One thing that a new level has made available.
class RewardItemTemplate : public Behaviour
{
public:
    void Init(TexturePtr icon, std::string_view info)
    {
        iconImage->texture = std::move(icon);
        textInfo->SetText(info);
    }

    Ref<Image> iconImage;
    Ref<Label> textInfo;
};
