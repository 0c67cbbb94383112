#include "scenes/hud/HudScene.h"

#include "floor/input/AdaptivePlayerControl.h"
#include "scenes/hud/HudControls.h"
#include "ui/windows/UIStatePanel.h"

void BuildHudScene(Node& root)
{
    const auto screens = kit::Overlay(root, gamekit::Order::Hud).Named("Screens");
    const auto hud = kit::Group(screens).Named("MainHud");
    hud.node->Add<UIStatePanel>(UIStateType::UIHudState);
    const auto controls = AddControls(hud);
    controls.node->Require<AdaptivePlayerControl>().donateButton = kit::Area(controls).node;
}
