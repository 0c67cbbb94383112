/*
 * Merges keys and on-screen controls into one pressed state. Both lead to `SetPressed`, which
 * raises events only when that state changes.
 */
#include "engine/input/InputAction.h"

#include "engine/input/Input.h"
#include "engine/scene/Frame.h"

#include <utility>

namespace engine
{

InputAction::InputAction(std::initializer_list<Key> keys) : keys(keys)
{
    Frame::On(Phase::Input).Subscribe(this, &InputAction::ReadKeys);
}

void InputAction::Disable()
{
    _isEnabled = false;
    SetPressed(false);
}

void InputAction::Press()
{
    ++_heldControls;
    // The control is counted even while the action is disabled, so its later `Release` still
    // balances.
    SetPressed(_isEnabled);
}

void InputAction::Release()
{
    _heldControls = std::max(_heldControls - 1, 0);
    CancelUnlessHeld();
}

void InputAction::ReadKeys()
{
    const Lifetime self = this;
    // Needs a fresh press: enabling the action while a key is already held does not start it. A
    // tap within one frame starts and cancels it in this same call.
    if (std::ranges::any_of(keys, Input::WasPressed))
        SetPressed(_isEnabled);
    if (self.IsAlive())
        CancelUnlessHeld();
}

void InputAction::CancelUnlessHeld()
{
    if (_heldControls == 0 && std::ranges::none_of(keys, Input::IsHeld))
        SetPressed(false);
}

void InputAction::SetPressed(bool pressed)
{
    if (std::exchange(_isPressed, pressed) == pressed)
        return;
    if (!pressed)
    {
        OnCanceled();
        return;
    }
    // A subscriber to `OnStarted` may destroy the action, so its members are off limits until this
    // is checked.
    const Lifetime self = this;
    OnStarted();
    if (self.IsAlive())
        OnPerformed();
}

}
