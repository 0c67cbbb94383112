#pragma once

#include "engine/Engine.h"

namespace engine
{
class Button;
}

/// One tab of a window.
struct Window
{
    void Open() const { windowObject->SetActive(true); }
    void Close() const { windowObject->SetActive(false); }

    std::string alies;
    Ref<Button> openButton;
    Ref<Node> windowObject;
};

/// Shows one tab at a time, or the base view when none is open.
struct WindowSwitcher
{
    /// Binds the tabs' buttons for as long as `owner`, which holds this switcher, lives.
    void Init(Lifetime owner);
    void OpenBaseWindow() const;
    /// `window` is one of `windows`.
    void OpenWindow(const Window& window) const;

    Ref<Node> baseWindow;
    std::vector<Window> windows;
};
