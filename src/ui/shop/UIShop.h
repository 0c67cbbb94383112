#pragma once

#include "ui/windows/WindowSwitcher.h"

class UIManager;

/// The terminal's window. It always opens on its base view.
class UIShop : public Behaviour
{
public:
    void Construct(UIManager& uiManager);
    /// Null when no tab has that alias.
    const Window* GetWindowByAlies(std::string_view windowName) const;
    void CloseShop();

    WindowSwitcher windowSwitcher;

private:
    void OnEnable() override { windowSwitcher.OpenBaseWindow(); }

    Ref<UIManager> _uiManager;
};
