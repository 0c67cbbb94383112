/*
 * Declares the delivery panel, which is fed by the module's observables and reads the product and
 * the skip price anew each time it is shown.
 */
#pragma once

#include "app/Namespaces.h"
#include "ui/hud/UISubscriber.h"

namespace engine
{
class Button;
class Image;
class Label;
class Slider;
}

class DeliveryModule;
class GameConfig;

namespace UI::UISubscribers
{

/// The panel of the order that is on its way.
class DeliveryUISubscriber : public UISubscriber
{
public:
    static constexpr const char* KeyLocalizationSeconds = "HUD/Seconds";

    void Construct(GameConfig& gameConfig, DeliveryModule& deliveryModule);
    // Runs from OnStart and again on each change of DeliveryInProgress, so it must stay repeatable
    // and add no subscriptions.
    void Initialize() override;
    void Show();
    void Hide() { activeObject->SetActive(false); }
    // Gives the button that skips for money, not the one for the ad.
    Ref<Button> GetSkipDeliveryButton() const { return skipDeliveryByMoney; }

    Ref<Label> valueText;
    Ref<Label> ordersInQueueCount;
    Ref<Label> productsCountText;
    Ref<Slider> sliderBar;
    Ref<Node> activeObject;
    /// For watching an ad.
    Ref<Button> skipDelivery;
    Ref<Node> moreOrdersPanel;
    Ref<Button> skipDeliveryByMoney;
    Ref<Label> deliverySkipCostMoneyText;
    Ref<Image> itemDeliveryImage;

private:
    void ShowCountdown(float seconds);
    void ShowQueue(int count);

    GameConfig* _gameConfig = nullptr;
    Ref<DeliveryModule> _deliveryModule;
};

}
