#include "floor/delivery/DeliveryShop.h"

#include "engine/input/InputAction.h"
#include "floor/delivery/DeliveryModule.h"
#include "floor/states/DeliveryShopState.h"
#include "floor/states/GameplayStateMachine.h"
#include "floor/states/MiniGameState.h"
#include "ui/windows/HudManager.h"
#include "ui/windows/UIManager.h"

void DeliveryShop::Construct(GameplayStateMachine& gameplayStateMachine, DeliveryModule& deliveryModule,
                             UIManager& uIManager, HudManager& hudManager)
{
    _gameplayStateMachine = gameplayStateMachine;
    _uiManager = uIManager;
    _hudManager = hudManager;
    deliveryModule.SetDeliveryTransform(deliveryPoint);
    OpenShopAction->OnPerformed.Subscribe(this, &DeliveryShop::OnShopOpenPerformed);
}

// Not from the register: the shop's closing would go back to the register as the state before it, and leave the
// register's exit button no state to go back to. Not from the price setter either, whose backdrop would cover the
// shop window's close button.
void DeliveryShop::OnShopOpenPerformed()
{
    if (!_gameplayStateMachine->IsIn<MiniGameState>() && !_hudManager->IsIn("UIPriceSetterState"))
        Interact();
}

void DeliveryShop::Interact()
{
    OpenShop();
    OnInteract();
}

void DeliveryShop::OpenShop()
{
    _uiManager->SetNewState("UIShopState");
    _gameplayStateMachine->SetState(std::make_shared<DeliveryShopState>());
}
