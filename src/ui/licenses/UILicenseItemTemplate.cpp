#include "ui/licenses/UILicenseItemTemplate.h"

#include "app/localization/Localization.h"
#include "app/save/SaveLoadService.h"
#include "economy/currency/GoldModule.h"
#include "economy/level/LevelModule.h"
#include "economy/licenses/LicenseModule.h"
#include "economy/quests/DailyQuestModule.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Label.h"
#include "ui/widgets/Amounts.h"

namespace UI::License
{

void UILicenseItemTemplate::Construct(DailyQuestModule& dailyQuestModule)
{
    _dailyQuestModule = dailyQuestModule;
}

void UILicenseItemTemplate::Init(const ::LicenseItem& item, LevelModule& levelModule,
                                 ::SaveLoadService& saveLoadService, LicenseModule& licenseModule,
                                 GoldModule& goldModule)
{
    LicenseItem = item;
    _levelModule = levelModule;
    SaveLoadService = saveLoadService;
    _licenseModule = licenseModule;
    _goldModule = goldModule;
    iconImage->texture = item.icon.empty() ? nullptr : Texture::Load(item.icon);
    if (!nameLocalizedText)
        return Log::Error("The licence row {0} has no name label", node->name);
    nameLocalizedText->SetFullKey(item.LocalizationNameKey());
    if (descriptionLocalizedText)
        descriptionLocalizedText->SetFullKey(item.LocalizationNameKey() + "Description");
    level->SetText(std::to_string(item.levelForAvailable));
    price->SetText(MoneyText(item.BasicPrice()));

    IsHave.Subscribe(this, &UILicenseItemTemplate::CheckUnlock);
    if (licenseModule.LicenseIsBuyedById(item.id))
        return IsHave.Set(true);
    _buyClick = buyButton->OnClick.Subscribe(this, &UILicenseItemTemplate::ClickBuy);
    licenseModule.OnBuySomething.Subscribe(this, &UILicenseItemTemplate::CheckUnlock);
    levelModule.GetReactBrolickLevel().Subscribe(this, &UILicenseItemTemplate::CheckUnlock);
    CheckUnlock();
}

bool UILicenseItemTemplate::CheckUnlockItem() const
{
    return IsHave.Value() || _licenseModule->LicenseIsBuyedById(LicenseItem.idForUnlock);
}

void UILicenseItemTemplate::CheckUnlock()
{
    if (!CheckUnlockItem() || _levelModule->GetBrolickLevel() < LicenseItem.levelForAvailable)
        return ChangeButtonState(ButtonState::unableToBuy);
    ChangeButtonState(IsHave.Value() ? ButtonState::currentHave : ButtonState::canBuy);
}

void UILicenseItemTemplate::ChangeButtonState(ButtonState state)
{
    const bool isOwned = state == ButtonState::currentHave;
    buyButton->interactable = state == ButtonState::canBuy;
    buttonStateLocalizedText->node->SetActive(isOwned);
    priceInfo->SetActive(!isOwned);
    if (!isOwned)
        return;
    buttonStateLocalizedText->SetFullKey("Shop/Customization/Owned");
    _buyClick.Cancel();
}

void UILicenseItemTemplate::ClickBuy()
{
    Log::Info("Buy");
    if (!_goldModule->SpendSoft(LicenseItem.BasicPrice()))
        return Log::Info("Not enough money");
    SaveLoadService->GetData(SaveKey::ProgressData).intContainer.SetValue(LicenseItem.id, 1);
    SaveLoadService->SaveData(SaveKey::ProgressData);
    IsHave.Set(true);
    _licenseModule->BuyItemById(LicenseItem.id);
    _dailyQuestModule->NotifyQuestProgress(QuestType::BuyUpgrade, 1);
}

}
