/*
 * Turns the events of the node's PointerTarget into press, drag, release and tap for one finger at
 * a time. While `_finger` is set, other fingers are ignored; Release empties it, whether the
 * finger lifts or the control is disabled.
 */
#include "engine/widgets/controls/Control.h"

#include "engine/widgets/Canvas.h"

#include <utility>

namespace engine
{

bool Control::IsUsable() const
{
    for (Ref<Node> each = node; each; each = each->Parent())
        if (const Ref<CanvasGroup> group = each->Get<CanvasGroup>();
            group && group->IsEnabled() && !group->interactable)
            return false;
    return interactable && IsRunning();
}

void Control::OnAttach()
{
    WidgetComponent::OnAttach();
    widget->parts.control = this;

    const PointerTarget& target = node->GetOrAdd<PointerTarget>();
    target.OnDown.Subscribe(this, [this](const PointerEvent& event) {
        if (_finger || !IsUsable())
            return;
        // Set before OnPress, which may disable the control: Release must then find the finger to
        // call OnRelease.
        _finger = event.finger;
        OnPress(event);
    });
    target.OnUp.Subscribe(this, [this](const PointerEvent& event) {
        // Kept for OnClick, as Release empties `_finger`. After a press cut short by OnDisable
        // this is empty, so the click is no tap.
        _liftedFinger = _finger;
        if (_finger == event.finger)
            Release();
    });
    target.OnClick.Subscribe(this, [this](const PointerEvent& event) {
        if (_liftedFinger == event.finger && IsUsable())
            OnTap();
    });
}

void Control::OnDisable()
{
    Release();
}

void Control::FollowDrags()
{
    widget->parts.target->OnDrag.Subscribe(this, [this](const PointerEvent& event) {
        if (_finger == event.finger && IsUsable())
            OnDrag(event);
    });
}

void Control::Release()
{
    if (std::exchange(_finger, std::nullopt))
        OnRelease();
}

}
