/*
 * Runs a shop row from locked through for sale to owned. Init fills in the row and subscribes it
 * to whatever can change its state; these signals lead to CheckUnlock, which picks a state that
 * ChangeButtonState then draws. A purchase goes through ClickBuy, which sets IsHave and so sends
 * the row down the same path. Construct must have supplied the quest module before a purchase.
 */
#include "ui/licenses/UILicenseItemTemplate.h"

#include "app/localization/Localization.h"
#include "app/localization/LocalizationSystem.h"
#include "app/save/SaveLoadService.h"
#include "economy/currency/GoldModule.h"
#include "economy/level/LevelModule.h"
#include "economy/licenses/LicenseModule.h"
#include "economy/quests/DailyQuestModule.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/kit/Palette.h"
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
    // A row without a name label stops here and is connected to nothing.
    if (!nameLocalizedText)
        return Log::Error("The licence row {0} has no name label", node->name);
    nameLocalizedText->SetFullKey(item.LocalizationNameKey());
    if (descriptionLocalizedText)
        descriptionLocalizedText->SetFullKey(item.LocalizationNameKey() + "Description");
    level->SetText(std::to_string(item.levelForAvailable));
    price->SetText(MoneyText(item.BasicPrice()));

    // Set before the subscriptions, so that CheckUnlock starts from the real ownership.
    IsHave.Set(licenseModule.LicenseIsBuyedById(item.id));
    IsHave.Subscribe(this, &UILicenseItemTemplate::CheckUnlock);
    // An owned row cannot be bought again, so it needs none of the signals below.
    if (IsHave.Value())
        return;
    // The handle is kept so that ChangeButtonState can end the subscription after the purchase.
    _buyClick = buyButton->OnClick.Subscribe(this, &UILicenseItemTemplate::ClickBuy);
    // Another row's purchase may be the licence that this one builds on.
    licenseModule.OnBuySomething.Subscribe(this, &UILicenseItemTemplate::CheckUnlock);
    levelModule.GetReactBrolickLevel().Subscribe(this, &UILicenseItemTemplate::CheckUnlock);
    goldModule.GetSoftCurrency().Subscribe(this, &UILicenseItemTemplate::ShowAffordable);
    // The lock text is composed with a level or a name, so it has to be built again in the new
    // language.
    LocalizationSystem::OnLanguageChanged().Subscribe(this, &UILicenseItemTemplate::ExplainLock);
}

bool UILicenseItemTemplate::CheckUnlockItem() const
{
    return IsHave.Value() || _licenseModule->LicenseIsBuyedById(LicenseItem.idForUnlock);
}

void UILicenseItemTemplate::CheckUnlock()
{
    // A licence for level 5 whose predecessor is owned stays locked at level 4 and goes on sale at
    // 5.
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
    lockInfo->SetActive(state == ButtonState::unableToBuy);
    // Must follow the switching of lockInfo, whose active state ExplainLock reads.
    ExplainLock();
    if (!isOwned)
        return;
    buttonStateLocalizedText->SetFullKey("Shop/Customization/Owned");
    // CustomizationItemTemplate enables an owned row's button again for choosing; without this,
    // such a click would also pay a second time.
    _buyClick.Cancel();
}

void UILicenseItemTemplate::ExplainLock()
{
    if (!lockInfo->IsActive())
        return;
    // If both the level and the earlier licence are missing, only the level is named; the licence
    // appears once the level is reached.
    if (_levelModule->GetBrolickLevel() < LicenseItem.levelForAvailable)
        return lockText->SetText(Localization::GetLangDataWithFormat("Shop/NeedsLevel", LicenseItem.levelForAvailable));
    const std::string first = _licenseModule->GetLicenseItem(LicenseItem.idForUnlock).GetLocalizedName();
    lockText->SetText(Localization::GetLangDataWithFormat("Shop/NeedsLicense", first));
}

bool UILicenseItemTemplate::IsAffordable() const
{
    // A balance equal to the price is enough.
    return _goldModule->GetSoftCurrency().Value() >= LicenseItem.BasicPrice();
}

// Leaves the button itself alone, so a row that is too dear can still be clicked; ClickBuy then
// refuses it.
void UILicenseItemTemplate::ShowAffordable()
{
    // Only the colour tells, so that every price reads in the same letters; a dark one reads on an orange button and
    // on a grey one alike.
    price->SetStyle(price->Style().Colored(IsAffordable() ? Palette::White : Palette::Ink));
}

void UILicenseItemTemplate::ClickBuy()
{
    Log::Info("Buy");
    // The payment decides: if it fails, nothing is recorded and the row stays for sale.
    if (!_goldModule->SpendSoft(LicenseItem.BasicPrice()))
        return Log::Info("Not enough money");
    // The purchase is recorded and saved before the row, the licence module and the quests hear of
    // it.
    SaveLoadService->GetData(SaveKey::ProgressData).intContainer.SetValue(LicenseItem.id, 1);
    SaveLoadService->SaveData(SaveKey::ProgressData);
    // Runs CheckUnlock through the subscription made in Init, which redraws the row as owned and
    // drops this click handler.
    IsHave.Set(true);
    _licenseModule->BuyItemById(LicenseItem.id);
    _dailyQuestModule->NotifyQuestProgress(QuestType::BuyUpgrade, 1);
}

}
