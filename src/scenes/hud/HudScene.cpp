/*
 * Puts the HUD scene together under one root. The main screen comes first because the reward
 * particles need the widgets it returns; the windows then share a single overlay, while the price
 * setter, the curtain and their like are added to the root directly.
 */
#include "scenes/hud/HudScene.h"

#include "scenes/checkout/CheckoutHud.h"
#include "scenes/hud/HudOverlays.h"
#include "scenes/hud/HudWindows.h"
#include "scenes/hud/QuestToast.h"
#include "scenes/hud/shop/ShopWindow.h"
#include "scenes/tutorial/TutorialScene.h"

void BuildHudScene(Node& root)
{
    using namespace hud;
    const auto screens = kit::Overlay(root, gamekit::Order::Hud).Named("Screens");
    const MainScreen screen = AddMainScreen(screens);

    const auto windows = kit::Overlay(root, gamekit::Order::Window).Named("Windows");
    AddShopWindow(windows);
    AddQuestWindow(windows);
    AddOfferWindow(windows);
    AddDayEndWindow(windows);
    AddSettingsWindow(windows);
    AddQuitWindow(windows);

    AddPriceSetter(root);
    AddMovePanel(root);
    AddCheckoutHud(root);
    AddQuestToast(root);
    AddLevelUpWindow(root);
    AddRewardParticles(root, screen);
    AddCurtain(root);
    AddTutorialToHud(root);
}
