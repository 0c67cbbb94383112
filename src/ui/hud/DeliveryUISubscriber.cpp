/*
 * Shows the delivery under way: its product, the time left and how many orders are pending.
 * Construct does the subscribing, and each change of DeliveryInProgress runs Initialize, which
 * shows or hides the panel. The two skip buttons call the delivery module directly, so this class
 * takes no part in the skipping.
 */
#include "ui/hud/DeliveryUISubscriber.h"

#include "app/config/GameConfig.h"
#include "app/localization/Localization.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/text/Label.h"
#include "floor/delivery/DeliveryModule.h"

namespace UI::UISubscribers
{

void DeliveryUISubscriber::Construct(GameConfig& gameConfig, DeliveryModule& deliveryModule)
{
    // Both are stored before the subscriptions, because the handlers read them.
    _gameConfig = &gameConfig;
    _deliveryModule = deliveryModule;
    deliveryModule.DeliveryCountdown.Subscribe(this, &DeliveryUISubscriber::ShowCountdown);
    deliveryModule.PendingDeliveriesCount.Subscribe(this, &DeliveryUISubscriber::ShowQueue);
    deliveryModule.DeliveryInProgress.Subscribe(this, &DeliveryUISubscriber::Initialize);
    skipDelivery->OnClick.Subscribe(_deliveryModule, &DeliveryModule::TrySkipDeliveryAdRevard);
    skipDeliveryByMoney->OnClick.Subscribe(_deliveryModule, &DeliveryModule::TrySkipDeliveryByMoney);
}

void DeliveryUISubscriber::Initialize()
{
    _deliveryModule->DeliveryInProgress.Value() ? Show() : Hide();
}

void DeliveryUISubscriber::Show()
{
    const GameConfigSO& config = _gameConfig->DataSO();
    // The first entry is taken as the order under way, so the list must not be empty while
    // DeliveryInProgress is true.
    const StoreProductStruct& product = _deliveryModule->DeliveryList[0].productStruct;
    deliverySkipCostMoneyText->SetText(std::to_string(config.deliverySkipCostMoney));
    itemDeliveryImage->texture = Texture::Load(product.icon);
    productsCountText->SetText(fmt::format("x{0}", product.countOnStack));
    // A count of 0 would read "x0", so the text is hidden instead.
    productsCountText->node->SetActive(product.countOnStack > 0);
    activeObject->SetActive(true);
}

void DeliveryUISubscriber::ShowCountdown(float seconds)
{
    // The cast drops the fraction: 12.9 seconds are shown as 12.
    valueText->SetText(Localization::GetLangDataWithFormat(KeyLocalizationSeconds, int(seconds)));
    // The bar takes its position from the module, not from the seconds passed in.
    sliderBar->SetValue(_deliveryModule->ClampedValueDelivery());
}

void DeliveryUISubscriber::ShowQueue(int count)
{
    ordersInQueueCount->SetText(fmt::format("#{0}", count));
    moreOrdersPanel->SetActive(count > 0);
}

}
