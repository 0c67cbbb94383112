#include "playtest/quendal/Bot.h"

#include "engine/core/Decimal.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavPath.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/ScrollView.h"
#include "second_game/game/AdvancedGameManager.h"
#include "second_game/game/SavedKeys.h"
#include "second_game/game/Tags.h"
#include "second_game/player/CameraScript.h"
#include "second_game/player/HeroPlayerScript.h"
#include "second_game/player/items/ItemScript.h"
#include "second_game/player/touch/SimpleJoystick.h"
#include "second_game/player/touch/Touchpad.h"
#include "second_game/scenes/Launch.h"
#include "second_game/shop/InventoryManager.h"
#include "second_game/ui/GameCanvas.h"

namespace playtest::quendal
{

namespace
{
enum Finger
{
    Thumb,
    OnStick,
    OnLook,
    /// Past the fingers that the monkey taps with.
    OnJump = 6
};

constexpr float DegreesPerFrame = 9;
/// A finger that stands still this long stops the look; lifted any sooner, the view coasts on.
constexpr int RestFramesBeforeLift = 4;

/// The turn that is still to be asked of the camera: right, and up.
Vec2 TurnLeftTo(Vec3 point)
{
    const CameraScript& camera = CameraScript::Instance();
    const Vec3 wanted = EulerAngles(LookRotation(point - camera.node->Position()));
    const float pitch = std::clamp(DeltaAngle(0, wanted.x), camera.minVerticalAngle, camera.maxVerticalAngle);
    return {DeltaAngle(camera.h, wanted.y), camera.v - pitch};
}
}

Bot::Bot(Playtest& test, ControllerType controls) : test(test), hands(test), _controls(controls)
{
    test.Start([controls] { Launch(controls); });
    test.Step(2);
}

void Bot::Press(const Widget& widget)
{
    if (IsTouch())
    {
        hands.Tap(widget);
        return test.Wait(0.3);
    }

    const Ref<ScrollView> list = widget.node->GetInParents<ScrollView>();
    for (int notch = 0;
         list && notch < 30 && !list->widget->ScreenRect().Grown(-8).Contains(widget.ScreenRect().Center()); ++notch)
    {
        hands.MoveMouse(list->widget->ScreenRect().Center());
        hands.Scroll(widget.ScreenRect().Center().y < list->widget->ScreenRect().Center().y ? -1 : 1);
        test.Wait(0.4);
    }
    const Ref<Widget> topmost = Widgets::At(widget.ScreenRect().Center());
    test.Expect(Input::Cursor() != CursorMode::Locked, "a free cursor for {0}", widget.node->DebugName());
    test.Expect(topmost && topmost->node->IsInside(*widget.node), "{0} uncovered", widget.node->DebugName());
    hands.Click(widget.ScreenRect().Center());
    test.Wait(0.3);
}

void Bot::Press(std::string_view name)
{
    const Ref<Node> shown = Scenes::FindNode(name);
    test.Expect(bool(shown), "a button {0}", name);
    Press(shown->Require<Widget>());
}

void Bot::OpenTools()
{
    if (IsTouch())
        Press("Tools");
    else
        hands.Press(Game().SelectionKey);
}

void Bot::ToggleMap()
{
    if (IsTouch())
        Press("Map");
    else
        hands.Press(Key::M);
}

void Bot::Pause()
{
    if (IsTouch())
        Press("Pause");
    else
        hands.Press(Key::Escape);
}

bool Bot::IsLookTurning() const
{
    return IsTouch() && _lookFinger && Touchpad::Instance().Value() != Vec2(0);
}

float Bot::TurnTowards(Vec3 point)
{
    const Vec2 left = TurnLeftTo(point);
    // A drag goes on turning the view for two more frames unless another follows, so a finger turns a third of the
    // way each frame: wherever it stops, the view comes to rest on the point.
    Turn(glm::clamp(IsTouch() ? left / 3.0f : left, -DegreesPerFrame, DegreesPerFrame));
    return glm::length(left);
}

void Bot::Turn(Vec2 degrees)
{
    const Vec2 input =
        degrees / (CameraScript::Instance().horizontalRotationSpeed * Preferences::GetFloat(Keys::MouseSensitivity, 1));
    if (!IsTouch())
        return hands.NudgeMouse(input / CameraScript::UnitsPerPixel);

    const Vec2 home = Screen::Size() * Vec2(0.5f, 0.7f);
    if (_lookFinger && glm::distance(*_lookFinger, home) > Screen::Size().y * 0.2f)
    {
        if (++_lookFingerRest <= RestFramesBeforeLift)
            return;
        hands.Lift(OnLook);
        _lookFinger.reset();
    }
    else if (_lookFinger)
        hands.Slide(*_lookFinger += input / float(Playtest::FrameSeconds), OnLook);
    else
        hands.Touch(*(_lookFinger = home), OnLook);
    _lookFingerRest = 0;
}

void Bot::Lean(Vec2 direction, bool sprints)
{
    if (!IsTouch())
    {
        for (const auto& [key, isDown] : {std::pair{Key::W, direction.y > 0},
                                          {Key::S, direction.y < 0},
                                          {Key::A, direction.x < 0},
                                          {Key::D, direction.x > 0},
                                          {Key::LeftShift, sprints}})
            if (std::exchange(_isHeld[key], isDown) != isDown)
                isDown ? hands.Hold(key) : hands.Release(key);
        return;
    }
    const SimpleJoystick& stick = SimpleJoystick::Instance();
    const Vec2 home = stick.widget->ScreenRect().Center();
    if (!std::exchange(_isOnStick, true))
        hands.Touch(home, OnStick);
    else
        hands.Slide(home + Normalized(direction) * stick.MovementRange * Canvas::Scale() * (sprints ? 0.95f : 0.7f),
                    OnStick);
}

void Bot::PressJump()
{
    _isJumping = true;
    if (IsTouch())
        hands.Touch(Hud().Button_Jump->Require<Widget>().ScreenRect().Center(), OnJump);
    else
        hands.Hold(Key::Space);
}

void Bot::LetGoOfJump()
{
    if (!std::exchange(_isJumping, false))
        return;
    if (IsTouch())
        hands.Lift(OnJump);
    else
        hands.Release(Key::Space);
}

void Bot::Stand()
{
    LetGoOfJump();
    if (!IsTouch())
        Lean({0, 0}, false);
    else if (std::exchange(_isOnStick, false))
        hands.Lift(OnStick);
    _headwayTime = test.Seconds();
}

void Bot::Rest()
{
    Stand();
    if (std::exchange(_lookFinger, {}))
    {
        test.Wait(RestFramesBeforeLift * Playtest::FrameSeconds);
        hands.Lift(OnLook);
    }
    test.Wait(0.2);
}

void Bot::HeadFor(Vec3 point, bool sprints)
{
    const Vec3 here = Hero().node->Position();
    NavPath path;
    NavMesh::CalculatePath(here, point, path);
    const auto corner =
        std::ranges::find_if(path.corners, [here](Vec3 next) { return glm::length(Flat(next - here)) > 0.35f; });
    const Vec3 ahead =
        Flat(corner == path.corners.end() ? point : *corner) + Axis::Up * CameraScript::Instance().node->Position().y;

    // Somebody in the way is passed by a step to the side; a low wall, as of the bin, by a jump now and then.
    LetGoOfJump();
    if (glm::distance(here, _headway) > 0.3f)
    {
        _headway = here;
        _headwayTime = test.Seconds();
    }
    if (test.Seconds() > _headwayTime + 0.8)
    {
        _headwayTime = test.Seconds();
        _dodgeEnd = test.Seconds() + test.random.Between(0.3f, 0.7f);
        _dodge = Vec2{test.random.Value() < 0.5f ? -1 : 1, test.random.Below(-1, 1)};
        if (test.random.Value() < 0.3f)
            PressJump();
    }
    TurnTowards(ahead);
    const bool isFacing = std::abs(TurnLeftTo(ahead).x) < 25;
    Lean(test.Seconds() < _dodgeEnd ? _dodge : isFacing ? Vec2(0, 1) : Vec2(0, 0), sprints && isFacing);
}

void Bot::LookAt(Vec3 point)
{
    // Already looking there, no finger comes down: it would press whatever lies under it, such as a key.
    test.Until(
        "to look at a point",
        [&] {
            if (glm::length(TurnLeftTo(point)) < 0.4f)
                return !IsLookTurning();
            TurnTowards(point);
            return false;
        },
        5);
    Rest();
}

void Bot::WalkTo(Vec3 point, float within)
{
    test.Until(
        fmt::format("to walk to {0:.1f}, {1:.1f}", point.x, point.z),
        [&] {
            HeadFor(point);
            return glm::length(Flat(point - Hero().node->Position())) < within;
        },
        40);
    Rest();
}

Vec3 Bot::MiddleOf(const Node& thing)
{
    const float toTheFace = thing.tag == Tags::Character ? 0.5f : 0;
    return thing.Require<Collider>().WorldBounds().Center() + Axis::Up * toTheFace;
}

void Bot::Approach(Node& goal)
{
    // Something else before it, as the sign that hangs by the shop door, is got round by a step to the side.
    double blockedSince = test.Seconds(), stepEnd = 0;
    Vec2 step{0};
    // It may be gone before the bot gets there.
    const auto isAimedAt = [&, alive = Ref(goal)] {
        Node& item = *alive;
        const Vec3 middle = MiddleOf(item);
        const Bounds bounds = item.Require<Collider>().WorldBounds();
        const Vec3 here = Hero().node->Position();
        if (glm::length(Flat(glm::clamp(here, bounds.min, bounds.max) - here)) > 0.85f && test.Seconds() > stepEnd)
        {
            HeadFor(middle);
            blockedSince = test.Seconds();
            return false;
        }
        test.Seconds() < stepEnd ? Lean(step, false) : Stand();
        // Once aimed, the finger stands still until the view stops turning.
        if (Hero().InteractableObject == item.Get<ItemScript>() && glm::length(TurnLeftTo(middle)) < 3)
            return !IsLookTurning();
        const bool isFacing = TurnTowards(middle) < 3;
        if (!isFacing || test.Seconds() < blockedSince + 1)
            return false;
        step = Vec2{test.random.Value() < 0.5f ? -1 : 1, -0.3f};
        stepEnd = test.Seconds() + test.random.Between(0.3f, 0.6f);
        blockedSince = stepEnd;
        return false;
    };
    test.Until("to reach " + goal.name, isAimedAt, 40);
    Rest();
}

void Bot::HoldButton(Node& button, double seconds)
{
    test.Expect(button.IsActiveInHierarchy(), "{0} on the screen", button.DebugName());
    hands.Touch(button.Require<Widget>().ScreenRect().Center(), Thumb);
    test.Wait(seconds);
    hands.Lift(Thumb);
    test.Step();
}

void Bot::Interact(double seconds)
{
    if (IsTouch())
        HoldButton(*Hud().Button_Interact, seconds);
    else
        hands.Press(Game().InteractingKey, seconds);
}

void Bot::Use(Node& item, double seconds)
{
    Approach(item);
    Interact(seconds);
    test.Wait(0.55);
}

void Bot::Poke(const Node& thing)
{
    const Vec3 middle = MiddleOf(thing);
    if (IsTouch())
        hands.Tap(Vec2(Camera::Main()->WorldToScreen(middle)));
    else
    {
        LookAt(middle);
        hands.Press(Key::MouseLeft);
    }
    test.Wait(0.3);
}

void Bot::PlaceHologram()
{
    if (IsTouch())
        Press("Place");
    else
        hands.Press(Key::MouseLeft);
}

void Bot::RotateHologram()
{
    if (IsTouch())
        return Press("Rotate");
    hands.Scroll(1);
    test.Wait(0.1);
}

void Bot::GrabBack()
{
    if (IsTouch())
        Press(Hud().Text_GrabHint->node->Parent()->Require<Widget>());
    else
        hands.Press(Game().GrabbingKey);
}

void Bot::Stock(double seconds)
{
    if (IsTouch())
        Interact(seconds);
    else
        hands.Press(Key::MouseLeft, seconds);
}

void Bot::TakeBack(double seconds)
{
    if (IsTouch())
        HoldButton(*Hud().Button_GetProductBackToOrderBox, seconds);
    else
        hands.Press(Key::MouseRight, seconds);
}

}
