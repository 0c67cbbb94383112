#pragma once

#include "engine/core/Event.h"
#include "engine/input/Key.h"

namespace engine
{

/// Something the player can ask for, by any of its keys or by an on-screen control. It starts out disabled.
class InputAction : public Object
{
public:
    InputAction(std::initializer_list<Key> keys = {});

    void Enable() { _isEnabled = true; }
    /// Cancels the action if it is held.
    void Disable();
    bool IsEnabled() const { return _isEnabled; }
    bool IsPressed() const { return _isPressed; }

    /// For on-screen controls, which pair every Press with a Release.
    void Press();
    void Release();

    std::vector<Key> keys;

    /// Both are raised when the first control goes down.
    Event<> OnStarted;
    Event<> OnPerformed;
    /// Raised when the last control comes up.
    Event<> OnCanceled;

private:
    void ReadKeys();
    void SetPressed(bool pressed);
    void CancelUnlessHeld();

    int _heldControls = 0;
    bool _isEnabled = false;
    bool _isPressed = false;
};

}
