#pragma once

#include "app/Namespaces.h"
#include "floor/interaction/IInteractable.h"

namespace engine
{
class InputAction;
}
class DeliveryModule;
class GameplayStateMachine;
class HudManager;
class UIManager;

/// The terminal at which goods and racks are ordered.
class DeliveryShop : public Behaviour, public IInteractable
{
public:
    void Construct(GameplayStateMachine& gameplayStateMachine, DeliveryModule& deliveryModule, UIManager& uIManager,
                   HudManager& hudManager);

    void Interact() override;
    void OpenShop();

    /// Opens the shop from anywhere but the register and the price setter.
    Ref<InputAction> OpenShopAction;
    Ref<Node> deliveryPoint;

private:
    void OnShopOpenPerformed();

    Ref<UIManager> _uiManager;
    Ref<GameplayStateMachine> _gameplayStateMachine;
    Ref<HudManager> _hudManager;
};
