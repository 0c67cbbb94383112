#pragma once

#include "engine/Engine.h"
#include "ui/offers/AdsDonateHandler.h"

namespace engine
{
class Button;
class Image;
class Label;
}

class AdsSystem;
class GoldModule;
class LevelModule;
class Localization;

/// An offer's card. It can be taken any number of times.
class AdsDonateTemplate : public Behaviour
{
public:
    void SetData(const AdsDonateItem& item, AdsSystem& adsSystem, LevelModule& levelModule, GoldModule& goldModule);
    void Select();

    Ref<Label> priceText;
    /// Each of these three is hidden, with whatever it holds, when that reward is 0.
    Ref<Label> hardCurrencyText;
    Ref<Label> softCurrencyText;
    Ref<Label> expCurrency;
    Ref<Localization> localizationName;
    Ref<Button> selectButton;
    Ref<Image> itemImage;

private:
    void GrantRewards();

    AdsDonateItem _currentItem;
    Ref<AdsSystem> _adsSystemRef;
    Ref<LevelModule> _levelModule;
    Ref<GoldModule> _goldModule;
};
