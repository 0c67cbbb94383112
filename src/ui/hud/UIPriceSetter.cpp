/*
 * Lets the player set a product's price on a slider around its usual price. ShowSetPricePanel
 * loads the product and the range, slider changes update the texts, and confirming stores the
 * slider's value under the product's id. The slider is the only holder of the price being chosen.
 */
#include "ui/hud/UIPriceSetter.h"

#include "app/localization/Localization.h"
#include "economy/products/StoreProductConfigs.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/text/Label.h"
#include "floor/input/AdaptivePlayerControl.h"
#include "ui/tutorial/TutorialPointConnector.h"
#include "ui/widgets/Amounts.h"
#include "ui/windows/HudManager.h"

static constexpr float LowestPrice = 0.1f;
static constexpr int MostDiscount = 2, MostMarkup = 5;

void UIPriceSetter::Construct(StoreProductConfigs& config, HudManager& hudManager)
{
    _config = config;
    _canvas = node->Require<Canvas>();
    _canvas->SetEnabled(false);
    confirmButton->OnClick.Subscribe(this, &UIPriceSetter::ConfirmButtonClicked);
    slider->OnChanged.Subscribe(this, &UIPriceSetter::OnValueChanged);
    _hudManager = hudManager;
    // Gives the manager a way back to this panel.
    hudManager.PriceSetter = this;
    TutorialPointConnector::InitAllOn(*node);
}

void UIPriceSetter::ShowSetPricePanel(const StoreProductStruct& product)
{
    // Kept because the confirming click needs the product's id later.
    _currentProduct = product;
    _icon->texture = Texture::Load(product.icon);
    productNameLocolizer->SetFullKey(product.FullLocalizeKey());
    const Decimal usual = product.basicPrice();
    defaultPriceText->SetText(MoneyText(usual));
    // A usual price of 5 gives a range of 3 to 10; one of 1.5 gives 0.1 to 6.5, as the floor
    // replaces -0.5. The range is set before the value, so that the previous product's limits do
    // not apply to it.
    slider->SetRange(std::max(usual.ToFloat() - MostDiscount, LowestPrice), (usual + MostMarkup).ToFloat());
    slider->SetValue(usual.ToFloat());
    // Called directly, so that the texts are right even if the slider already stood at this value.
    OnValueChanged(slider->Value());
    _canvas->SetEnabled(true);
}

void UIPriceSetter::AddFloatValue(float value)
{
    // Moves the slider rather than a separate price, because confirming reads the slider.
    slider->SetValue(slider->Value() + value);
}

void UIPriceSetter::OnValueChanged(float value)
{
    revenueText->SetText(MoneyText(Decimal(value)));
    allPriceText->SetText(revenueText->Text());
}

void UIPriceSetter::ConfirmButtonClicked()
{
    const Decimal price(slider->Value());
    _config->PriceProperty().Set(_currentProduct.id, price);
    _config->SaveData(_currentProduct.id, price); // The stocked shelves save it too, but all may be empty by now.
    Close();
}

void UIPriceSetter::Close()
{
    _hudManager->SetNewState("UIHideHud");
    _hudManager->AdaptivePlayerControl->SwitchState(AdaptiveUITypes::Default);
}
