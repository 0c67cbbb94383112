#pragma once

#include "economy/products/StoreProductStruct.h"
#include "engine/Engine.h"

namespace engine
{
class Button;
class Canvas;
class Image;
class Label;
class Slider;
}

class HudManager;
class Localization;
class StoreProductConfigs;

/// The panel on which a product's selling price is chosen.
class UIPriceSetter : public Behaviour
{
public:
    void Construct(StoreProductConfigs& config, HudManager& hudManager);
    /// Fills the panel; the caller then switches the HUD to it.
    void ShowSetPricePanel(const StoreProductStruct& product);
    void AddFloatValue(float value);
    void OnValueChanged(float value);
    void ConfirmButtonClicked();
    /// Leaves the price as it is, and gives the controls back.
    void Close();

    Ref<Slider> slider;
    Ref<Localization> productNameLocolizer;
    Ref<Label> revenueText;
    Ref<Label> allPriceText;
    Ref<Label> defaultPriceText;
    Ref<Button> confirmButton;
    Ref<Image> _icon;

private:
    Ref<StoreProductConfigs> _config;
    Ref<Canvas> _canvas;
    StoreProductStruct _currentProduct;
    Ref<HudManager> _hudManager;
};
