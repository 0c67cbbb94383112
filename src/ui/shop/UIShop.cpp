/*
 * Prepares the shop's tabs, finds one by its alias and closes the shop by going back to the UI
 * manager's previous state.
 */
#include "ui/shop/UIShop.h"

#include "ui/tutorial/TutorialPointConnector.h"
#include "ui/windows/UIManager.h"

void UIShop::Construct(UIManager& uiManager)
{
    _uiManager = uiManager;
    windowSwitcher.Init(this);
    TutorialPointConnector::InitAllOn(*node);
}

const Window* UIShop::GetWindowByAlies(std::string_view windowName) const
{
    const auto found = std::ranges::find(windowSwitcher.windows, windowName, &Window::alies);
    // The pointer leads into the switcher's own container, so don't keep it past a change of that
    // container.
    return found == windowSwitcher.windows.end() ? nullptr : &*found;
}

void UIShop::CloseShop()
{
    _uiManager->RevertToPreviousState();
}
