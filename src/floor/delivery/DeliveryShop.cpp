#include "floor/delivery/DeliveryShop.h"

#include "engine/input/InputAction.h"
#include "floor/delivery/DeliveryModule.h"
#include "floor/interaction/InteractionSystemController.h"
#include "floor/states/DeliveryShopState.h"
#include "floor/states/GameplayStateMachine.h"
#include "ui/windows/UIManager.h"

void DeliveryShop::Construct(GameplayStateMachine& gameplayStateMachine, DeliveryModule& deliveryModule,
                             UIManager& uIManager, InteractionSystemController& interactionSystem)
{
    _gameplayStateMachine = gameplayStateMachine;
    _uiManager = uIManager;
    _interactionSystem = interactionSystem;
    deliveryModule.SetDeliveryTransform(deliveryPoint);
    OpenShopAction->OnPerformed.Subscribe(this, &DeliveryShop::OnShopOpenPerformed);
}

void DeliveryShop::OnShopOpenPerformed()
{
    if (_interactionSystem->AcceptsInput())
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
