#pragma once

#include "engine/input/InputEvent.h"
#include "engine/widgets/Widget.h"
#include "playtest/harness/Playtest.h"

namespace playtest
{

/// The only way a scenario acts on a game: fingers, mouse and keys, through the engine's input queue.
class Hands
{
public:
    explicit Hands(Playtest& test) : _test(test) {}

    /// Whether a tap on its middle would land on it.
    static bool IsInReach(const Widget& widget);

    // These take no time: the game sees them in its next frame.
    void Touch(Vec2 point, int finger = 0);
    void Slide(Vec2 point, int finger = 0);
    void Lift(int finger = 0);
    void LiftAll();
    void Hold(Key key);
    void Release(Key key);
    void MoveMouse(Vec2 point);
    /// Movement alone, as a locked cursor reports it.
    void NudgeMouse(Vec2 delta);
    void Scroll(float notches);

    // These take as long as a quick player would.
    void Tap(Vec2 point, int finger = 0);
    /// Taps the middle of a widget, first dragging its list until it is in view. Fails when it is hidden or covered.
    void Tap(const Widget& widget, int finger = 0);
    void Drag(Vec2 from, Vec2 to, double seconds = 0.3, int finger = 0);
    void Click(Vec2 point);
    /// On an immediate-mode panel, which is only there while the game is drawn.
    void ClickPanel(Vec2 point);
    void Press(Key key, double seconds = 0.05);
    void Type(std::string text);

private:
    void ScrollTo(const Widget& widget, int finger);
    /// Waits, as a person would, for a control that is not yet to be seen to appear and come to rest.
    void WaitTillSettled(const Widget& widget);

    Playtest& _test;
    std::map<int, Vec2> _fingers;
};

}
