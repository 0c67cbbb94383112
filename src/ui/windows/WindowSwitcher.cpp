/*
 * Shows one tab or the base view by switching every tab's node and then the base node.
 */
#include "ui/windows/WindowSwitcher.h"

#include "engine/widgets/controls/Button.h"

void WindowSwitcher::Init(Lifetime owner)
{
    // Each handler keeps a reference to an element of windows, so the vector must not be resized
    // after Init.
    for (const Window& window : windows)
        window.openButton->OnClick.Subscribe(owner, [this, &window] { OpenWindow(window); });
}

void WindowSwitcher::OpenBaseWindow() const
{
    for (const Window& window : windows)
        window.Close();
    baseWindow->SetActive(true);
}

void WindowSwitcher::OpenWindow(const Window& window) const
{
    for (const Window& each : windows)
        &each == &window ? each.Open() : each.Close();
    baseWindow->SetActive(false);
}
