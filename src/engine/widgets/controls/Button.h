#pragma once

#include "engine/input/InputAction.h"
#include "engine/widgets/controls/Control.h"

namespace engine
{

class Button final : public Control
{
public:
    Event<> OnClick;
    /// For buttons that are held. Every OnPressed is followed by an OnReleased.
    Event<> OnPressed;
    Event<> OnReleased;

    /// An action that is held for as long as the button is, as if by one of its keys.
    Ref<InputAction> action;

private:
    void OnPress(const PointerEvent&) override;
    void OnRelease() override;
    void OnTap() override { OnClick(); }

    Ref<InputAction> _heldAction;
};

}
