/*
 * Registers windows, opens the main HUD as soon as it is added, and announces a switch before
 * making it.
 */
#include "ui/windows/UIManager.h"

#include "engine/scene/Application.h"

void UIManager::AddStateWindow(const std::string& name, std::shared_ptr<UIWindowState> state)
{
    UIStateMachine::AddStateWindow(name, state);
    const bool isHud = name == "UIHudState";
    state->ShowWindow(isHud);
    if (isHud)
        SetNewState(name);
}

void UIManager::SetNewState(const std::string& name)
{
    // Looked up first, so an unknown name throws before the listeners hear of it.
    const auto state = StateNamed(name);
    (*OnStateWindowChanged)(name);
    SetState(state);
}

void UIManager::QuitTheGame()
{
    App().Quit();
}
