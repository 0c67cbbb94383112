/*
 * Fills a product card, lets the player choose a count and adds that count to the buy list.
 * Construct stores the data, and Init waits for the licences before it writes the labels and
 * subscribes. The buttons only set the count; its listener works out the price, and the price's
 * listener writes the label.
 */
#include "ui/shop/UIShopProductTemplate.h"

#include "app/localization/Localization.h"
#include "economy/delivery/BuyListModule.h"
#include "economy/licenses/LicenseModule.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Label.h"
#include "ui/widgets/Amounts.h"

void UIShopProductTemplate::Construct(const StoreProductStruct& itemStruct, BuyListModule& buyListModule,
                                      LicenseModule& licenseModule)
{
    _itemStruct = itemStruct;
    _buyListModule = buyListModule;
    _licenseModule = licenseModule;
    Init();
}

Task<> UIShopProductTemplate::Init()
{
    // The buttons are subscribed further down, so clicks have no effect until the licences are
    // ready.
    co_await WaitUntil([this] { return _licenseModule->IsInited; });
    nameLocalizationText->SetFullKey(_itemStruct.FullLocalizeKey());
    priceForOnce->SetText("$" + MoneyText(_itemStruct.basicPrice()));
    productIcon->texture = Texture::Load(_itemStruct.icon);
    countOnStack->SetText(std::to_string(_itemStruct.countOnStack));

    // Subscribed ahead of the count, whose listener sets this price.
    _finalPriceProperty.Subscribe(this, &UIShopProductTemplate::UpdateFinalPriceUI);
    _currentCountProperty.Subscribe(this, &UIShopProductTemplate::UpdateAndCalculateFinalPriceUI);
    plusCountButton->OnClick.Subscribe(this, &UIShopProductTemplate::AddCountOnStack);
    minusCountButton->OnClick.Subscribe(this, &UIShopProductTemplate::DecreaseCountOnStack);
    collectToListButton->OnClick.Subscribe(this, &UIShopProductTemplate::AddToBuyList);
    _licenseModule->OnBuySomething.Subscribe(this, &UIShopProductTemplate::CheckActivate);
    CallLater("CheckActivate", 2, [this] { CheckActivate(); });
}

void UIShopProductTemplate::CheckActivate()
{
    const bool isUnlocked = _licenseModule->LicenseIsBuyedById(_itemStruct.licenseIdForUnlock);
    node->SetActive(isUnlocked);
    // Once the product is unlocked, no later purchase matters to the card. While it is locked, it
    // goes on listening, as the next purchase may unlock it.
    if (isUnlocked)
        _licenseModule->OnBuySomething.Unsubscribe(this);
}

void UIShopProductTemplate::AddCountOnStack()
{
    _currentCountProperty.Set(_currentCountProperty.Value() + 1);
}

void UIShopProductTemplate::DecreaseCountOnStack()
{
    // Stops at 1: a count of 3 becomes 2, but 1 stays 1.
    _currentCountProperty.Set(std::max(_currentCountProperty.Value() - 1, 1));
}

void UIShopProductTemplate::AddToBuyList()
{
    // The count is not reset, so a second click adds the same number again.
    _buyListModule->AddProduct(_itemStruct, _currentCountProperty.Value());
}

void UIShopProductTemplate::UpdateFinalPriceUI(Decimal price)
{
    finalPrice->SetText(MoneyText(price));
}

void UIShopProductTemplate::UpdateAndCalculateFinalPriceUI(int count)
{
    // At a basic price of 5, a count of 3 sets 15.
    _finalPriceProperty.Set(_itemStruct.basicPrice() * count);
    currentCount->SetText(std::to_string(count));
}
