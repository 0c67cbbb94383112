/*
 * Keeps one record for each touch, filled when the finger comes down and dropped by the ReadInput
 * after its lift.
 */
#pragma once

#include "engine/input/InputEvent.h"
#include "engine/widgets/PointerTarget.h"

namespace engine::detail
{

/// Turns the frame's touches, mouse moves and wheel into the events of pointer targets.
class PointerRouter
{
public:
    void ReadInput();
    bool IsOnWidget(int finger) const;

private:
    struct Finger
    {
        PointerEvent last;
        Vec2 start;
        Ref<Widget> hovered;
        // Becomes null when a drag on another target takes over, which rules out a click.
        Ref<PointerTarget> pressed;
        Ref<PointerTarget> dragged;
        // Set on touch down alone; sliding onto or off a widget later does not change it.
        bool isOnWidget = false;
        bool isDragging = false;
        bool hasLifted = false;
    };

    void Read(const TouchEvent& touch);
    static void Press(Finger& finger);
    static void Move(Finger& finger);
    static void Lift(Finger& finger);
    static void Hover(Ref<Widget>& hovered, const PointerEvent& event);

    std::vector<Finger> _fingers;
    Ref<Widget> _underMouse;
};

}
