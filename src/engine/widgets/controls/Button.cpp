#include "engine/widgets/controls/Button.h"

#include <utility>

namespace engine
{

void Button::OnPress(const PointerEvent&)
{
    _heldAction = action;
    if (_heldAction)
        _heldAction->Press();
    // The action may have hidden the button, which has released it already.
    if (IsPressed())
        OnPressed();
}

void Button::OnRelease()
{
    if (const Ref<InputAction> held = std::exchange(_heldAction, nullptr))
        held->Release();
    OnReleased();
}

}
