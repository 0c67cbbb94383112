/*
 * Shows one offer and pays it out after an ad. SetData has to come first: it copies the offer and
 * keeps the modules that the later steps use. A click runs Select, which hands GrantRewards to the
 * ad system as a callback.
 */
#include "ui/offers/AdsDonateTemplate.h"

#include "app/localization/Localization.h"
#include "app/services/AdsSystem.h"
#include "economy/currency/GoldModule.h"
#include "economy/level/LevelModule.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Label.h"
#include "ui/milestones/UiParticlesController.h"

static void ShowReward(Label& label, int amount)
{
    label.SetText(std::to_string(amount));
    label.node->SetActive(amount != 0);
}

void AdsDonateTemplate::SetData(const AdsDonateItem& item, AdsSystem& adsSystem, LevelModule& levelModule,
                                GoldModule& goldModule)
{
    _currentItem = item;
    _adsSystemRef = adsSystem;
    _levelModule = levelModule;
    _goldModule = goldModule;
    itemImage->texture = item.icon;
    priceText->SetText("Free");
    localizationName->SetFullKey("Items/Donate/" + item.name);
    ShowReward(*hardCurrencyText, item.hardCurrencyReward);
    ShowReward(*softCurrencyText, item.softCurrencyReward);
    ShowReward(*expCurrency, item.expReward);
    // DonateUIManager calls SetData once for each new card, so a click reaches Select once.
    selectButton->OnClick.Subscribe(this, &AdsDonateTemplate::Select);
}

void AdsDonateTemplate::Select()
{
    // The callback may run after Select has returned, so it carries its own Ref to the card.
    _adsSystemRef->ShowRewardedAds([card = Ref(this)] { card->GrantRewards(); });
}

void AdsDonateTemplate::GrantRewards()
{
    // The burst does not follow the reward: 500 soft currency adds 500 but shows 10 particles.
    constexpr int Burst = 10;
    _goldModule->AddHard(_currentItem.hardCurrencyReward);
    _goldModule->AddSoft(_currentItem.softCurrencyReward);
    _levelModule->AddBrolickExp(_currentItem.expReward);

    auto& particles = UiParticlesController::Instance();
    // The additions above run even for 0, while particles fly only for a reward above 0.
    if (_currentItem.softCurrencyReward > 0)
        particles.PlayMoneyUiParticles(itemImage->widget, Burst);
    if (_currentItem.hardCurrencyReward > 0)
        particles.PlayCrystalsUiParticles(itemImage->widget, Burst);
    if (_currentItem.expReward > 0)
        particles.PlayExperienceUiParticles(itemImage->widget, Burst);
}
