#pragma once

#include "app/Namespaces.h"
#include "economy/licenses/LicenseItem.h"
#include "engine/Engine.h"

namespace engine
{
class Button;
class Image;
class Label;
}

class DailyQuestModule;
class GoldModule;
class LevelModule;
class LicenseModule;
class Localization;

namespace UI::License
{

/// A licence's row in the shop: locked, for sale or owned.
class UILicenseItemTemplate : public Behaviour
{
public:
    enum class ButtonState
    {
        canBuy,
        currentHave,
        unableToBuy
    };

    void Construct(DailyQuestModule& dailyQuestModule);
    void Init(const ::LicenseItem& item, LevelModule& levelModule, ::SaveLoadService& saveLoadService,
              LicenseModule& licenseModule, GoldModule& goldModule);
    Ref<Button> GetBuyButton() const { return buyButton; }
    void CheckUnlock();
    /// Whether it is owned, or the licence that it builds on is.
    bool CheckUnlockItem() const;
    void ChangeButtonState(ButtonState state);
    void ClickBuy();

    /// On the button, in place of the price, once it is owned.
    Ref<Localization> buttonStateLocalizedText;
    Ref<Button> buyButton;
    Ref<Image> iconImage;
    Ref<Label> level;
    Ref<Label> price;
    Ref<Localization> nameLocalizedText;
    /// Optional.
    Ref<Localization> descriptionLocalizedText;
    Ref<Node> priceInfo;

    Observable<bool> IsHave{false};
    ::LicenseItem LicenseItem;

protected:
    Ref<::SaveLoadService> SaveLoadService;
    Ref<LicenseModule> _licenseModule;

private:
    Ref<LevelModule> _levelModule;
    Ref<GoldModule> _goldModule;
    Ref<DailyQuestModule> _dailyQuestModule;
    Subscription _buyClick;
};

}
