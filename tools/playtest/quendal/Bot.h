#pragma once

#include "engine/Engine.h"
#include "engine/widgets/Widget.h"
#include "playtest/harness/Hands.h"
#include "playtest/harness/Playtest.h"
#include "second_game/game/Mode.h"

namespace playtest::quendal
{

using namespace Quendal;

/// A person at the controls of the second game. It reads any state to decide, and acts through Hands alone.
class Bot
{
public:
    /// Starts the game at its menu.
    Bot(Playtest& test, ControllerType controls);

    bool IsTouch() const { return _controls == ControllerType::Mobile; }

    // Screens
    /// Clicks or taps the widget, scrolling to it first. Fails when it is hidden or covered.
    void Press(const Widget& widget);
    /// The same for the shown widget of that name.
    void Press(std::string_view name);
    void OpenTools();
    void ToggleMap();
    void Pause();

    // One frame's worth of steering, until Rest.
    /// Answers with the degrees that are left to turn.
    float TurnTowards(Vec3 point);
    /// Around whatever is in the way.
    void HeadFor(Vec3 point, bool sprints = false);
    /// x is to the right and y forward.
    void Lean(Vec2 direction, bool sprints);
    void Stand();
    /// Lets go of everything.
    void Rest();

    // The world
    void LookAt(Vec3 point);
    void WalkTo(Vec3 point, float within = 0.25f);
    /// Walks up to an item, which may move, until it is the one under the crosshair.
    void Approach(Node& goal);
    /// The interact key or button.
    void Interact(double seconds = 0.05);
    void Use(Node& item, double seconds = 0.05);
    /// Clicks or taps something at the register.
    void Poke(const Node& thing);
    void PlaceHologram();
    void RotateHologram();
    void GrabBack();
    /// Holds the stocking or the take-back input.
    void Stock(double seconds);
    void TakeBack(double seconds);

    static Vec3 MiddleOf(const Node& thing);

    Playtest& test;
    Hands hands;

private:
    void HoldButton(Node& button, double seconds);
    /// Down in this frame and up in one of the next, from the steering.
    void PressJump();
    void LetGoOfJump();
    void Turn(Vec2 degrees);
    /// The view still turns from the last drag of the look finger.
    bool IsLookTurning() const;

    ControllerType _controls;
    std::optional<Vec2> _lookFinger;
    /// Frames the look finger has rested, far from where it came down.
    int _lookFingerRest = 0;
    bool _isOnStick = false;
    bool _isJumping = false;
    std::map<Key, bool> _isHeld;
    /// Where it last made headway, and when.
    Vec3 _headway{0};
    double _headwayTime = 0;
    Vec2 _dodge{0};
    double _dodgeEnd = 0;
};
#include "second_game/game/Mode.h"

}
