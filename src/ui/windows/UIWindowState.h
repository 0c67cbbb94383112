#pragma once

#include "app/state/IState.h"
#include "engine/Engine.h"
#include "ui/windows/UIStateType.h"

/// Shows one window for as long as it is the current state.
class UIWindowState : public IState
{
public:
    /// Each type has a class of its own, because a state machine ignores a switch within one class.
    static std::shared_ptr<UIWindowState> Create(UIStateType type, Ref<Node> window);

    void Enter() override { ShowWindow(true); }
    void Exit() override { ShowWindow(false); }

    Ref<Node> GetWindow() const { return _window; }
    /// A window that is missing or gone is skipped.
    void ShowWindow(bool shown) const;

private:
    Ref<Node> _window;
};
