#pragma once

#include "app/Namespaces.h"
#include "ui/windows/UIStateMachine.h"

class AdaptivePlayerControl;
class UIPriceSetter;

/// Switches the overlays that are root objects of the HUD scene, and lets the floor and the HUD find each other.
class HudManager : public UIStateMachine
{
public:
    void Initialize()
    {
        AddPlaceholder("UIHideHud");
        AddPlaceholder("UIHudState");
    }

    void AddStateWindow(const std::string& name, std::shared_ptr<UIWindowState> state) override
    {
        UIStateMachine::AddStateWindow(name, state);
        state->ShowWindow(false);
    }

    // Each of these puts itself in.
    Ref<UIPriceSetter> PriceSetter;
    Ref<::BoxOfficeUI> BoxOfficeUI;
    Ref<::BoxOfficeMiniGame> BoxOfficeMiniGame;
    Ref<::AdaptivePlayerControl> AdaptivePlayerControl;
};
