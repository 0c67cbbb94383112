#pragma once

#include "engine/core/Event.h"
#include "engine/widgets/Widget.h"

namespace engine
{

/// A finger, or the mouse. Positions are screen pixels.
struct PointerEvent
{
    int finger = 0;
    Vec2 position;
    /// The movement since this finger's last event.
    Vec2 delta;
};

/// Makes a widget stop pointers, whether or not it shows anything, and reports them:
///
///     node->GetOrAdd<PointerTarget>().OnDown.Subscribe(this, &LookArea::OnPointerDown);
///
/// A press, a drag or the wheel that nobody here has subscribed to goes to the nearest target above that listens.
class PointerTarget final : public WidgetComponent
{
public:
    Event<PointerEvent> OnDown;
    /// Follows every OnDown: when the finger lifts, or when it starts to drag something else, such as a list.
    Event<PointerEvent> OnUp;
    /// After OnUp, when the finger lifted over this widget.
    Event<PointerEvent> OnClick;
    /// A finger or the mouse came onto this widget or one of its children.
    Event<PointerEvent> OnEnter;
    Event<PointerEvent> OnDrag;
    Event<PointerEvent> OnDragEnd;
    /// In notches; positive is away from the player.
    Event<float> OnWheel;

    /// How far outside its rectangle a press still counts, for small things that a thumb must hit.
    float reach = 0;

private:
    void OnAttach() override
    {
        WidgetComponent::OnAttach();
        widget->parts.target = this;
    }
};

}
