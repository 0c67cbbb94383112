#pragma once

#include "engine/Engine.h"

class HudManager;
class UIFadeController;

enum class AdaptiveUITypes
{
    Default,
    CatchBox,
    HideAdaptive,
    HideAll
};

/// Shows the context buttons that suit what the player is doing.
class AdaptivePlayerControl : public Behaviour
{
public:
    void Construct(HudManager& hudManager);
    void SwitchState(AdaptiveUITypes uiTypes);

    /// Placement switches this one on by itself.
    Ref<Node> confirmPlacement;
    Ref<Node> enterPlacement;
    Ref<Node> dropObject;
    Ref<Node> openBox;
    Ref<Node> donateButton;
    /// The joystick and the look area.
    Ref<UIFadeController> movementGroup;

private:
    Task<> ShowFirstButtons();
    void ShowButtons(AdaptiveUITypes uiTypes);
};
