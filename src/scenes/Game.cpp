/*
 * Prepares a run and starts it. StartGame checks the build settings, fills the scene and template
 * registries, checks the requested scene against them and then hands over to Bootstrapper.
 * Registration has to be complete before that last step, because scenes and templates are found by
 * name.
 */
#include "scenes/Game.h"

#include "app/config/BuildSettings.h"
#include "app/startup/Bootstrapper.h"
#include "engine/scene/Scenes.h"
#include "scenes/bootstrap/AudioControllerTemplate.h"
#include "scenes/bootstrap/BootstrapScene.h"
#include "scenes/checkout/Counter.h"
#include "scenes/developer/DeveloperScenes.h"
#include "scenes/goods/GoodsTemplates.h"
#include "scenes/hud/HudScene.h"
#include "scenes/people/CharacterTemplates.h"
#include "scenes/store/StoreScene.h"
#include "scenes/tutorial/TutorialScene.h"

static void RegisterScenes()
{
    // This name comes from Bootstrapper itself, so the two cannot drift apart. The names below are
    // literals: "Store" and "HUD" must match the scene group that BuildBootstrapScene gives its
    // loader.
    Scenes::Register(Bootstrapper::BootstrapperSceneName, BuildBootstrapScene);
    Scenes::Register("Store", BuildStoreScene);
    Scenes::Register("HUD", BuildHudScene);
    Scenes::Register("RackFit", BuildRackFitScene);
    Scenes::Register("Workshop", BuildWorkshopScene);
}

/// The templates that the rules ask for by resource path or addressable key.
static void RegisterTemplates()
{
    // The key is what callers ask for and may differ from the template's own name:
    // "BasketProducts" yields a template called "Basket".
    Templates::Register("AudioController", AudioControllerTemplate());
    Templates::Register("BasketProducts", BasketTemplate());
    Templates::Register("PaymentObject", PaymentTemplate());
    RegisterGoodsTemplates();
    RegisterAvatarTemplates();
    RegisterFingerTemplates();
}

void StartGame(const std::string& firstScene)
{
    BuildSettings::Instance(); // A build without its settings stops here, before it has shown anything.
    RegisterScenes();
    RegisterTemplates();
    // Has to follow RegisterScenes, which fills the registry that is asked here.
    if (!Scenes::IsRegistered(firstScene))
        throw InvalidOperation(fmt::format("There is no scene \"{}\"", firstScene));
    Bootstrapper::Init(firstScene);
}
