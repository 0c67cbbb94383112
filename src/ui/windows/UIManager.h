#pragma once

#include "ui/windows/UIStateMachine.h"

/// Switches the full-screen windows, the main HUD among them.
class UIManager : public UIStateMachine
{
public:
    /// Raised with the name before each SetNewState, even one that changes nothing.
    static inline RunLocal<Event<std::string>> OnStateWindowChanged;

    void Initialize() { AddPlaceholder("UIHideHud"); }

    void AddStateWindow(const std::string& name, std::shared_ptr<UIWindowState> state) override;
    void SetNewState(const std::string& name) override;

    void OpenQuitUi() { SetNewState("UIQuitHudState"); }
    void CloseQuitUI() { RevertToPreviousState(); }
    static void QuitTheGame();
};
