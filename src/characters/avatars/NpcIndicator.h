#pragma once

#include "characters/avatars/IndicatorType.h"
#include "engine/Engine.h"
#include "engine/render/Texture.h"

#include <map>

class Bar;

namespace engine
{
class Image;
}

/// An icon and a progress bar over a character's head.
class NpcIndicator : public Behaviour
{
public:
    /// Null hides the icon.
    void SetSprite(TexturePtr sprite);
    void SetSprite(IndicatorType indicatorType) { SetSprite(Texture::Load(indicatorSprite.at(indicatorType))); }
    /// The bar shows while the value is above 0.
    void SetBarValue(float partValue);
    void DisableBar() { SetBarValue(-1); }

    /// The paths of the pictures.
    std::map<IndicatorType, std::string> indicatorSprite;
    Ref<Node> indicator;
    Ref<Image> indicatorImage;
    Ref<Bar> bar;

private:
    void OnCreate() override;

    Vec3 _defaultPosition{0, 1.85f, 0};
};
