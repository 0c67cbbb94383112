/*
 * Follows fingers from touch down to lift and calls the events of the pointer targets beneath
 * them; mouse moves and the wheel are handled apart. A touch down chooses the press and drag
 * targets, and later moves keep to these wherever the finger goes. When the two differ, a drag
 * takes the press over, so a list can scroll from a press on a button inside it. Lifted fingers
 * stay in the list until the next ReadInput, so IsOnWidget still answers for them in between.
 */
#include "engine/widgets/detail/PointerRouter.h"

#include "engine/input/Input.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widgets.h"

#include <utility>

namespace engine::detail
{

namespace
{

/// How far a finger may wander, in canvas units, before its press becomes a drag.
constexpr float DragThreshold = 12;

/// The nearest target at or above `widget` for which `listens` holds.
Ref<PointerTarget> Listener(Ref<Widget> widget, bool (*listens)(const PointerTarget&))
{
    // Disabled targets and those without a fitting subscriber are passed over, so the event
    // reaches the next one above.
    for (Ref<Node> node = widget ? widget->node : nullptr; node; node = node->Parent())
        if (const Ref<PointerTarget> target = node->Get<PointerTarget>();
            target && target->IsEnabled() && listens(*target))
            return target;
    return nullptr;
}

bool ListensToPresses(const PointerTarget& target)
{
    return target.OnDown.HasSubscribers() || target.OnUp.HasSubscribers() || target.OnClick.HasSubscribers();
}

bool ListensToDrags(const PointerTarget& target)
{
    return target.OnDrag.HasSubscribers();
}

bool ListensToWheel(const PointerTarget& target)
{
    return target.OnWheel.HasSubscribers();
}

}

void PointerRouter::ReadInput()
{
    std::erase_if(_fingers, [](const Finger& finger) { return finger.hasLifted; });
    for (const InputEvent& event : Input::Events())
        if (const auto* touch = std::get_if<TouchEvent>(&event))
            Read(*touch);

    if (Input::Cursor() == CursorMode::Locked)
        return;
    if (Input::MouseDelta() != Vec2(0))
        Hover(_underMouse, {MouseFinger, Input::MousePosition(), Input::MouseDelta()});
    if (Input::Wheel() != 0)
        if (const Ref<PointerTarget> target = Listener(Widgets::At(Input::MousePosition()), ListensToWheel))
            target->OnWheel(Input::Wheel());
}

bool PointerRouter::IsOnWidget(int finger) const
{
    return std::ranges::any_of(_fingers,
                               [&](const Finger& each) { return each.last.finger == finger && each.isOnWidget; });
}

void PointerRouter::Read(const TouchEvent& touch)
{
    if (touch.phase == TouchPhase::Down)
        return Press(
            _fingers.emplace_back(Finger{.last = {touch.finger, touch.position, {}}, .start = touch.position}));

    // A finger may lift and come down again within one frame; its old entry is still in the list
    // then and must not get the new moves.
    const auto finger = std::ranges::find_if(
        _fingers, [&](const Finger& each) { return each.last.finger == touch.finger && !each.hasLifted; });
    if (finger == _fingers.end())
        return;
    // From (10, 4) to (13, 4) the delta is (3, 0); the exchange stores the new position in the
    // same step.
    finger->last.delta = touch.position - std::exchange(finger->last.position, touch.position);
    if (finger->last.delta != Vec2(0))
        Move(*finger);
    if (touch.phase == TouchPhase::Up)
        Lift(*finger);
}

void PointerRouter::Press(Finger& finger)
{
    Hover(finger.hovered, finger.last);
    finger.isOnWidget = bool(finger.hovered);
    finger.pressed = Listener(finger.hovered, ListensToPresses);
    finger.dragged = Listener(finger.hovered, ListensToDrags);
    if (finger.pressed)
        finger.pressed->OnDown(finger.last);
}

void PointerRouter::Move(Finger& finger)
{
    Hover(finger.hovered, finger.last);
    if (!finger.dragged || !finger.dragged->IsRunning())
        return;

    // A target that also took the press drags from the first move. Otherwise the finger has to get
    // more than 12 times the scale from its start, 24 at a scale of 2. Once begun, the drag goes
    // on even if the finger returns.
    const bool isOwnDrag = finger.dragged == finger.pressed;
    finger.isDragging |=
        isOwnDrag || glm::distance(finger.start, finger.last.position) > DragThreshold * Canvas::Scale();
    if (!finger.isDragging)
        return;
    // The press ends with OnUp and no click, and clearing it keeps Lift from sending a second
    // OnUp.
    if (finger.pressed && !isOwnDrag)
        std::exchange(finger.pressed, nullptr)->OnUp(finger.last);
    finger.dragged->OnDrag(finger.last);
}

void PointerRouter::Lift(Finger& finger)
{
    finger.hasLifted = true;
    if (finger.pressed)
    {
        // A button that shrinks under the finger is still the one that was pressed.
        const bool hasStayed = glm::distance(finger.start, finger.last.position) <= DragThreshold * Canvas::Scale();
        // Settled before OnUp runs, as its handler may hide or move the widget.
        const bool isClick = finger.pressed->IsRunning() && (hasStayed || Listener(Widgets::At(finger.last.position),
                                                                                   ListensToPresses) == finger.pressed);
        finger.pressed->OnUp(finger.last);
        if (isClick)
            finger.pressed->OnClick(finger.last);
    }
    // A target that was both pressed and dragged can get OnUp, OnClick and OnDragEnd, in this
    // order.
    if (finger.isDragging && finger.dragged)
        finger.dragged->OnDragEnd(finger.last);
}

void PointerRouter::Hover(Ref<Widget>& hovered, const PointerEvent& event)
{
    const Ref<Widget> before = std::exchange(hovered, Widgets::At(event.position));
    for (Ref<Node> node = hovered ? hovered->node : nullptr; node; node = node->Parent())
    {
        // A node that held the former widget was under the pointer already, and so were those
        // above it. Going from a button's label to its icon enters the icon alone.
        if (before && before->node->IsInside(*node))
            return;
        if (const Ref<PointerTarget> target = node->Get<PointerTarget>(); target && target->IsEnabled())
            target->OnEnter(event);
    }
}

}
