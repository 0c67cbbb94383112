/*
 * Fills the injection container with the game's references, configs, systems and modules.
 * InstallBindings is one ordered list: the references come first, then the store, window and
 * interaction systems, then the box factories, and last the shop card and the modules. Creation
 * follows that list, so moving a line changes which services already exist when another comes to
 * life. InteractionSystemController is made from a template, which lets its tuning values be set
 * where it is bound.
 */
#include "scenes/BasicInstaller.h"

#include "app/config/GameConfig.h"
#include "app/refs/BoxOfficeMiniGameRef.h"
#include "app/refs/InteractableGarbageBinRef.h"
#include "app/refs/InteractableHandlerRef.h"
#include "app/refs/PlayerRef.h"
#include "app/refs/SceneLoaderRef.h"
#include "app/save/SaveLoadService.h"
#include "app/services/AdsSystem.h"
#include "app/services/RemoteConfigSystem.h"
#include "app/settings/SettingsModule.h"
#include "economy/currency/GoldModule.h"
#include "economy/customization/CustomizationModule.h"
#include "economy/day/CounterModule.h"
#include "economy/day/DaysAndTimeModule.h"
#include "economy/day/OpenCloseModule.h"
#include "economy/delivery/BuyListModule.h"
#include "economy/level/LevelModule.h"
#include "economy/licenses/LicenseModule.h"
#include "economy/products/StoreProductConfigs.h"
#include "economy/quests/DailyQuestModule.h"
#include "floor/delivery/DeliveryModule.h"
#include "floor/interaction/InteractionSystemController.h"
#include "floor/placement/ObjectPlacerController.h"
#include "floor/products/StoreProductSpawner.h"
#include "floor/racks/RacksModule.h"
#include "floor/selection/SelectionSystemController.h"
#include "floor/states/GameplayStateMachine.h"
#include "scenes/goods/BoxTemplates.h"
#include "scenes/hud/shop/ShopWindow.h"
#include "ui/offers/AdsDonateHandler.h"
#include "ui/shop/UIShopProductTemplate.h"
#include "ui/tutorial/TutorialModule.h"
#include "ui/windows/HudManager.h"
#include "ui/windows/UIManager.h"

// Supplies the controller through a template because its shake, throw and hold values are fields
// of the component: they can be set only once Add has made it, and the container then receives it
// already tuned.
static Template InteractionControllerTemplate()
{
    return {"InteractionController", [](Node& root) {
                auto& controller = root.Add<InteractionSystemController>();
                controller.interactionShakeStrength = 0.04f;
                controller.grabSystem.throwForce = 150;
                controller.grabSystem.positionOffset = {0, -0.15f, 1.7f};
            }};
}

void BasicInstaller::InstallBindings(Container& container)
{
    // These references stand ahead of the services, so they have been created by the time anything
    // further down the list is.
    container.Bind<PlayerRef>().Eager();
    container.Bind<BoxOfficeMiniGameRef>().Eager();
    container.Bind<InteractableHandlerRef>().Eager();
    container.Bind<InteractableGarbageBinRef>().Eager();
    container.Bind<SceneLoaderRef>().Eager();

    container.Bind<StoreProductConfigs>().WithHooks().Eager();
    // Not marked Eager, unlike the lines around it, so this binding alone does not ask for the
    // spawner to be created up front.
    container.Bind<StoreProductSpawner>();
    container.Bind<UIManager>().WithHooks().Eager();
    container.Bind<HudManager>().WithHooks().Eager();
    container.Bind<GameplayStateMachine>().WithHooks().Eager();
    container.Bind<SelectionSystemController>().WithHooks().Eager();
    container.Bind<AdsSystem>().WithHooks().Eager();
    container.Bind<InteractionSystemController>().FromTemplate(InteractionControllerTemplate()).WithHooks().Eager();
    container.Bind<LicenseModule>().WithHooks().Eager();
    container.Bind<RemoteConfigSystem>().Eager();
    container.Bind<SaveLoadService>().Eager();
    container.Bind<ObjectPlacerController>().Eager();
    // Adds further bindings at this point in the order, after ObjectPlacerController and before
    // the product card factory. Moving the call moves that whole group.
    BindBoxFactories(container);

    // What is bound here is a factory over the card template, not a card, so there is nothing to
    // create eagerly.
    container.Bind<UIShopProductTemplate::Factory>().From(hud::ProductCardTemplate());
    container.Bind<AdsDonateHandler>().Eager();
    container.Bind<GameConfig>().Eager();
    container.Bind<BuyListModule>().Eager();
    container.Bind<GoldModule>().Eager();
    container.Bind<RacksModule>().Eager();
    container.Bind<LevelModule>().Eager();
    container.Bind<DeliveryModule>().Eager();
    container.Bind<TutorialModule>().Eager();
    container.Bind<SettingsModule>().Eager();
    container.Bind<DailyQuestModule>().WithHooks().Eager();
    container.Bind<OpenCloseModule>().Eager();
    container.Bind<DaysAndTimeModule>().WithHooks().Eager();
    container.Bind<CounterModule>().WithHooks().Eager();
    container.Bind<CustomizationModule>().WithHooks().Eager();
}
