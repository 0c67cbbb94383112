/*
 * Turns wanted directions into what a finger, or keys and a mouse, would do. Pushing and turning
 * adjust a held control a little on each call and leave it to the caller to step the frame, so a
 * caller repeats them until satisfied and then rests. What is being held is remembered between
 * calls, which decides whether the next one presses, slides or lets go.
 */
#include "playtest/velmora/Thumbs.h"

#include "app/refs/PlayerRef.h"
#include "engine/injection/Container.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/Joystick.h"
#include "floor/input/PlayerControlInput.h"
#include "floor/player/Player.h"
#include "floor/player/PlayerControllerConfigurationSO.h"
#include "floor/player/PlayerLook.h"
#include "playtest/harness/Playtest.h"

namespace playtest::velmora
{
namespace
{

constexpr int LeftThumb = 1, RightThumb = 2;
/// Pixels a frame.
constexpr float FastestSwipe = 45;

Player& ThePlayer()
{
    return Service<PlayerRef>().Value();
}

// Looks the node up again on each poll, so a button that appears late is still found.
const Widget& WaitForButton(Playtest& test, std::string_view name)
{
    Ref<Node> button;
    test.Until(fmt::format("{} can be pressed", name), [&] {
        button = Scenes::FindNode(name);
        return button && button->Require<Control>().IsUsable();
    });
    return button->Require<Widget>();
}

}

void Thumbs::Push(Vec3 direction)
{
    const Node& body = *ThePlayer().node;
    // Changes from world to body axes. Facing along +X and pushing along +X gives (0, 1), straight
    // ahead. Zero has to stay zero here, since the stick and the keys take it as letting go.
    const Vec2 lean = Normalized(Vec2(glm::dot(direction, body.Right()), glm::dot(direction, body.Forward())));
    _controls == Controls::Touch ? LeanStick(lean) : HoldKeys(lean);
}

void Thumbs::LeanStick(Vec2 direction)
{
    const Joystick& stick = *ThePlayer().playerControlInput->LeftJoystick;
    const Rect pad = stick.widget->ScreenRect();
    // On a pad 200 pixels wide this is 60 pixels from the centre, well inside the edge at 100.
    const Vec2 point = pad.Center() + direction * pad.Size() * 0.3f;
    // The stick lets go by itself when the controls are hidden.
    const bool wasOnStick = std::exchange(_isOnStick, direction != Vec2(0) && (!_isOnStick || stick.IsPressed()));
    // If the stick has let go by itself, this call lifts the finger and the next one puts it down
    // afresh.
    if (_isOnStick)
        wasOnStick ? _hands.Slide(point, LeftThumb) : _hands.Touch(point, LeftThumb);
    else if (wasOnStick)
        _hands.Lift(LeftThumb);
}

void Thumbs::HoldKeys(Vec2 direction)
{
    // The sine of 22.5 degrees: the nearest of the eight directions.
    constexpr float Threshold = 0.38f;
    // Straight diagonal gives 0.71 for both W and D, so both are held. At 20 degrees off forward
    // the sideways share is 0.34, and W is held alone. Zero releases all four.
    for (const auto& [key, share] : {std::pair(Key::W, direction.y), std::pair(Key::S, -direction.y),
                                     std::pair(Key::D, direction.x), std::pair(Key::A, -direction.x)})
        share > Threshold ? _hands.Hold(key) : _hands.Release(key);
}

void Thumbs::TurnTowards(Vec3 point)
{
    const Vec3 wanted = EulerAngles(LookRotation(point - ThePlayer().cameraHandler->Position()));
    const Vec2 now = PlayerLook::Instance().TargetAngles();
    const auto& look = PlayerControllerConfigurationSO::Instance().CameraLook;
    // The shorter way round: from 350 to 10 degrees is a turn of 20, not -340.
    const Vec2 degrees(DeltaAngle(now.y, wanted.y), -DeltaAngle(now.x, wanted.x));
    const Vec2 sense(look.InvertMouseX ? -1 : 1, look.InvertMouseY ? -1 : 1);
    // Degrees become pixels. A turn of 30 degrees at a sensitivity of 0.5 asks for 60 pixels and
    // gets 45; later frames make up the rest.
    DragView(glm::clamp(degrees * sense / look.MouseSensitivity, -FastestSwipe, FastestSwipe));
}

void Thumbs::DragView(Vec2 pixels)
{
    const bool isTouch = _controls == Controls::Touch;
    const Rect room{Screen::Size() * 0.2f, Screen::Size() * 0.8f};
    // The first call just presses in the middle, and its pixels are dropped. The turn begins with
    // the next call.
    if (!_onView)
    {
        _onView = room.Center();
        if (isTouch)
            return _hands.Touch(*_onView, RightThumb);
        _hands.MoveMouse(*_onView);
        return _hands.Hold(Key::MouseLeft);
    }
    // At the edge of the middle 60 percent of the screen the drag ends, and the next call starts
    // again from the centre.
    if (!room.Contains(*_onView += pixels))
        return LiftFromView();
    isTouch ? _hands.Slide(*_onView, RightThumb) : _hands.MoveMouse(*_onView);
}

void Thumbs::LiftFromView()
{
    if (std::exchange(_onView, std::nullopt))
        _controls == Controls::Touch ? _hands.Lift(RightThumb) : _hands.Release(Key::MouseLeft);
}

void Thumbs::Rest()
{
    Push({});
    LiftFromView();
    _test.Step();
}

void Thumbs::Tap(const Action& action)
{
    if (_controls == Controls::Touch)
        _hands.Tap(WaitForButton(_test, action.button));
    else
        _hands.Press(action.key);
}

void Thumbs::Hold(const Action& action, const std::function<bool()>& until, double seconds)
{
    const bool isTouch = _controls == Controls::Touch;
    isTouch ? _hands.Touch(WaitForButton(_test, action.button).ScreenRect().Center()) : _hands.Hold(action.key);
    // The press gets a frame of its own before the condition is asked, and so does the release
    // below. Running out of time is not a failure here.
    _test.Step();
    _test.TryUntil(until, seconds);
    isTouch ? _hands.Lift() : _hands.Release(action.key);
    _test.Step();
}

}
