/*
 * Registers its node as a window under its type's name, with the machine chosen by where the node
 * sits.
 */
#include "ui/windows/UIStatePanel.h"

#include "engine/scene/Scene.h"
#include "ui/windows/HudManager.h"
#include "ui/windows/UIManager.h"

UIStateMachine& MachineOf(const Node& window, UIManager& uiManager, HudManager& hudManager)
{
    // Both conditions must hold: a child inside the HUD scene, like a root of another scene, goes
    // to the UIManager.
    if (!window.Parent() && window.GetScene().Name() == "HUD")
        return hudManager;
    return uiManager;
}

void UIStatePanel::Construct(UIManager& uiManager, HudManager& hudManager)
{
    AddStateToManager(MachineOf(*node, uiManager, hudManager));
}

void UIStatePanel::AddStateToManager(UIStateMachine& machine)
{
    machine.AddStateWindow(std::string(NameOf(uiStateType)), UIWindowState::Create(uiStateType, node));
}
