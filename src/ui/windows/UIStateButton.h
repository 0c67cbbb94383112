#pragma once

#include "engine/Engine.h"

class HudManager;
class UIManager;
class UIStateMachine;

enum class SetStateButtonType
{
    Previous,
    Hud,
    Settings,
    Donate,
    DailyQuest,
    EndDayResultWindow
};

/// Makes the button on its node open a window, or go back.
class UIStateButton : public Behaviour
{
public:
    explicit UIStateButton(SetStateButtonType buttonState) : ButtonState(buttonState) {}

    void Construct(UIManager& uiManager, HudManager& hudManager);
    void OnButtonClicked();

    SetStateButtonType ButtonState;
    /// Switches the HUD's overlays, not the full-screen windows.
    bool isHud = false;

private:
    void OnEnable() override;

    Ref<UIStateMachine> _uiStateMachine;
};
