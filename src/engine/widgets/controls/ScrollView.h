#pragma once

#include "engine/widgets/PointerTarget.h"

namespace engine
{

/// A window onto a child that is too long for it, moved by dragging or the wheel. It glides on after a flick and
/// springs back from its ends.
class ScrollView final : public WidgetComponent
{
public:
    enum class Direction
    {
        Vertical,
        Horizontal
    };

    explicit ScrollView(Direction direction = Direction::Vertical) : _axis(direction == Direction::Vertical) {}

    /// A child, made by the view, that spans it one way and is as long as its content the other.
    Ref<Widget> content;
    /// Optional: a child that shows which part is in view.
    Ref<Widget> thumb;

    /// How far it is scrolled from the top or the left, in canvas units.
    float Offset() const { return _offset; }
    float MaxOffset() const;
    /// Jumps there, within the ends.
    void SetOffset(float offset);
    /// Jumps just far enough to show all of a widget inside it.
    void Reveal(const Widget& inside);
    bool IsMoving() const { return _isDragged || _speed != 0 || _offset != Within(_offset); }

private:
    void OnAttach() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void Drag(const PointerEvent& event);
    void Glide(float seconds);
    void Show();
    float Within(float offset) const { return std::clamp(offset, 0.0f, MaxOffset()); }
    /// Which way along its axis the content moves as the offset grows.
    float Sign() const { return _axis == 1 ? 1 : -1; }

    int _axis;
    float _offset = 0;
    float _speed = 0;
    float _draggedThisFrame = 0;
    bool _isDragged = false;
    std::optional<Vec2> _thumbSpan;
};

}
