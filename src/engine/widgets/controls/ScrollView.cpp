/*
 * Scrolls by changing `_offset`, from which Show places the content and the thumb. Drags add to
 * the offset and are summed up for the frame; OnLateUpdate turns that sum into a speed, with which
 * Glide carries on once the finger has let go. SetOffset stops all gliding.
 */
#include "engine/widgets/controls/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/widgets/Canvas.h"

#include <utility>

namespace engine
{

namespace
{
constexpr float UnitsPerNotch = 90;
/// Per second, like the one below.
constexpr float Friction = 4;
constexpr float Spring = 14;
/// The share of a drag that moves the content once it is past an end.
constexpr float Resistance = 0.35f;
}

float ScrollView::MaxOffset() const
{
    return std::max(content->Size()[_axis] - widget->Size()[_axis], 0.0f);
}

void ScrollView::SetOffset(float offset)
{
    _offset = Within(offset);
    _speed = 0;
    Show();
}

void ScrollView::Reveal(const Widget& inside)
{
    constexpr float Margin = 8;
    const Rect view = widget->LocalRect(), rect = inside.ScreenRect();
    const float below = view.min[_axis] + Margin - widget->ScreenToLocal(rect.min)[_axis];
    const float above = widget->ScreenToLocal(rect.max)[_axis] + Margin - view.max[_axis];
    // A widget whose top is 20 units above the view gives an `above` of 28, and the offset shrinks
    // by that much. If it sticks out at both ends, `above` wins.
    SetOffset(_offset + Sign() * (above > 0 ? -above : below > 0 ? below : 0));
}

void ScrollView::OnAttach()
{
    WidgetComponent::OnAttach();
    widget->clipsChildren = true;
    content = Widget::Of(node->Child("Content"));
    // Anchors and pivot share the edge where scrolling starts, so an offset of 0 is an anchored
    // position of 0.
    if (_axis == 1)
        content->SetAnchors(Anchor::TopLeft, Anchor::TopRight).SetPivot(Anchor::Top);
    else
        content->SetAnchors(Anchor::BottomLeft, Anchor::TopLeft).SetPivot(Anchor::Left);

    const PointerTarget& target = node->GetOrAdd<PointerTarget>();
    target.OnDown.Subscribe(this, [this] { _speed = 0; });
    target.OnDrag.Subscribe(this, &ScrollView::Drag);
    target.OnDragEnd.Subscribe(this, [this] { _isDragged = false; });
    target.OnWheel.Subscribe(this, [this](float notches) { SetOffset(_offset - notches * UnitsPerNotch); });
}

void ScrollView::OnDisable()
{
    _isDragged = false;
    _speed = 0;
}

void ScrollView::OnLateUpdate()
{
    const float seconds = Time::RealDelta(), dragged = std::exchange(_draggedThisFrame, 0);
    // While dragged, the speed follows the finger gradually, by 0.4 of the difference at 60 frames
    // per second. A finger that rests before lifting therefore lets the speed die away and causes
    // no flick.
    if (!_isDragged)
        Glide(seconds);
    else if (seconds > 0)
        _speed = Lerp(_speed, dragged / seconds, seconds * 24);
    Show();
}

void ScrollView::Drag(const PointerEvent& event)
{
    const float distance = Sign() * event.delta[_axis] / Canvas::Scale();
    _isDragged = true;
    _draggedThisFrame += distance;
    // The destination decides: from 10, a drag of -30 would end at -20, outside, so all of it is
    // reduced to -10.5 and the offset becomes -0.5.
    _offset += _offset + distance == Within(_offset + distance) ? distance : distance * Resistance;
}

void ScrollView::Glide(float seconds)
{
    _offset += _speed * seconds;
    const float excess = _offset - Within(_offset);
    // Past an end the speed fades at 42 per second instead of 4, so the spring soon takes over.
    // The cut-offs below let the motion really end, which IsMoving relies on.
    _speed *= std::exp(-seconds * (excess == 0 ? Friction : 3 * Spring));
    if (std::abs(_speed) < 10)
        _speed = 0;
    _offset = Within(_offset) + (std::abs(excess) < 0.5f ? 0 : excess * std::exp(-seconds * Spring));
}

void ScrollView::Show()
{
    Vec2 position;
    position[_axis] = Sign() * _offset;
    if (position != content->AnchoredPosition())
        content->SetAnchoredPosition(position);

    // With a view of 300, content of 1200 and an offset of 300, the span is 0.25 to 0.5. The
    // minimum of 1 avoids dividing by zero.
    const float view = widget->Size()[_axis], length = std::max(MaxOffset() + view, 1.0f);
    const Vec2 span = glm::clamp(Vec2(_offset, _offset + view) / length, 0.0f, 1.0f);
    // `_thumbSpan` starts empty and is left alone while there is no thumb, so a thumb assigned
    // later is still placed.
    if (!thumb || std::exchange(_thumbSpan, span) == span)
        return;
    thumb->node->SetActive(MaxOffset() > 0);
    if (_axis == 1)
        thumb->SetAnchors({1, 1 - span.y}, {1, 1 - span.x});
    else
        thumb->SetAnchors({span.x, 0}, {span.y, 0});
}

}
