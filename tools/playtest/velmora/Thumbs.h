#pragma once

#include "playtest/harness/Hands.h"

namespace playtest::velmora
{

enum class Controls
{
    /// The joystick, the look area and the buttons.
    Touch,
    /// WASD, dragging with the mouse, and the keys.
    Desk
};

/// A button of the HUD and the key that does the same.
struct Action
{
    std::string_view button;
    Key key;
};

namespace Actions
{
inline constexpr Action Use{"UseButton", Key::E}, Move{"MoveButton", Key::F}, Place{"PlaceButton", Key::F};
inline constexpr Action Drop{"DropButton", Key::G}, Open{"OpenButton", Key::Q}, Sell{"SellButton", Key::Delete};
inline constexpr Action TurnLeft{"RotateLeftButton", Key::Z}, TurnRight{"RotateRightButton", Key::X};
}

/// Works the controls of the store floor. Moving and looking take no time, so both can go on in one frame.
class Thumbs
{
public:
    Thumbs(Playtest& test, Controls controls) : _test(test), _hands(test), _controls(controls) {}

    /// Walks in that direction of the world until told otherwise; zero stops.
    void Push(Vec3 direction);
    /// One frame's share of the turn towards a point.
    void TurnTowards(Vec3 point);
    /// Lets go of both.
    void Rest();

    void Tap(const Action& action);
    /// Holds the action down until the condition comes true or the time is up.
    void Hold(const Action& action, const std::function<bool()>& until, double seconds);

private:
    void LeanStick(Vec2 direction);
    void HoldKeys(Vec2 direction);
    void DragView(Vec2 pixels);
    void LiftFromView();

    Playtest& _test;
    Hands _hands;
    Controls _controls;
    bool _isOnStick = false;
    std::optional<Vec2> _onView;
};

}
