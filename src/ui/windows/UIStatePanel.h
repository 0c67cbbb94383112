#pragma once

#include "engine/Engine.h"
#include "ui/windows/UIStateType.h"

class HudManager;
class UIManager;
class UIStateMachine;

/// The machine that a window belongs to: the HUD's for a root object of the scene "HUD", else the full-screen one.
UIStateMachine& MachineOf(const Node& window, UIManager& uiManager, HudManager& hudManager);

/// Registers its node as a window.
class UIStatePanel : public Behaviour
{
public:
    explicit UIStatePanel(UIStateType type) : uiStateType(type) {}

    void Construct(UIManager& uiManager, HudManager& hudManager);

    const UIStateType uiStateType;

private:
    void AddStateToManager(UIStateMachine& machine);
};
