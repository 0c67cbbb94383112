#include "GameTest.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawnSurfaces.h"
#include "engine/scene/Screen.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Joystick.h"
#include "floor/input/PlayerControlInput.h"
#include "floor/player/Player.h"

namespace
{

class EyeTest : public GameTest, public testing::WithParamInterface<Vec2>
{
protected:
    EyeTest() { Boot(); }

    static Node& Body() { return *Find<Player>().node; }
    static const Camera& View() { return *Camera::Main(); }

    /// Where a thumb holds the joystick, leaning it that way, at full tilt when the lean is 1 long.
    static Vec2 Thumb(Vec2 lean = {})
    {
        const Joystick& stick = *Find<PlayerControlInput>().LeftJoystick;
        return Widget::Of(*stick.node).ScreenRect().Center() + lean * 200.0f;
    }
};

/// Each walk runs at full speed from a spot of the street or the hall into a part of the shop front, or past it at a
/// slant, and some jump on the way; the eye must stay farther from every drawn surface than the corners of the near
/// plane are from it.
TEST_P(EyeTest, NoWalkIntoTheShopFrontBringsASurfaceInsideTheNearPlane)
{
    Screen::SetSize(GetParam());
    struct Walk
    {
        const char* what;
        Vec3 from, towards;
        std::vector<Key> keys;
    };
    const std::vector<Key> run{Key::W, Key::LeftShift}, jump{Key::W, Key::LeftShift, Key::Space};
    const Walk walks[] = {
        {"a window from the street", {4.65f, 0, -3}, {4.65f, 0, 0}, run},
        {"a window from the street, jumping", {4.65f, 0, -3}, {4.65f, 0, 0}, jump},
        {"a window post from the street", {5.57f, 0, -3}, {5.57f, 0, 0}, jump},
        {"the door post from the street", {1.6f, 0, -3}, {1.34f, 0, 0}, run},
        {"the shop's corner from the street", {10, 0, -2}, {8.3f, 0, -0.3f}, run},
        {"along the front in the street", {-8, 0, -1}, {8, 0, -0.45f}, run},
        {"a planter", {3.1f, 0, -3}, {3.1f, 0, -0.65f}, jump},
        {"a tree", {9, 0, -3}, {9, 0, -5.6f}, jump},
        {"a lamp post", {4.7f, 0, -3}, {5, 0, -5.9f}, run},
        {"a window from the hall", {4.65f, 0, 3}, {4.65f, 0, 0}, jump},
        {"a window post from the hall", {3.73f, 0, 3}, {3.73f, 0, 0}, run},
        {"the plant by the corner", {6.5f, 0, 3}, {7.5f, 0, 0.55f}, run},
        {"the front corner from the hall", {6, 0, 2}, {8, 0, 0}, run},
        {"a back corner", {6, 0, 9}, {8, 0, 11}, run},
        {"the door post from the hall", {0, 0, 2}, {-1.34f, 0, 0}, run},
        {"along the front in the hall", {-6, 0, 1}, {6, 0, 0.4f}, run},
        {"the open sign", {-1, 0, 3}, {-1.85f, 0, 1.1f}, run},
        {"a parked door leaf from the hall", {2, 0, 2}, {2, 0, 0}, jump},
        {"a parked door leaf at a slant", {0.5f, 0, 1.5f}, {2.5f, 0, 0}, run},
        {"the plant by the other corner", {-6.5f, 0, 3}, {-7.5f, 0, 0.55f}, jump},
        {"the stack by the front", {-5, 0, 2}, {-5.7f, 0, 0.42f}, run},
    };
    // A slow screen draws ten frames a second at best, since a frame never moves the game more than 0.1 s.
    for (const double framesPerSecond : {60.0, 10.0})
        for (const Walk& walk : walks)
        {
            StandPlayer(walk.from, walk.towards);
            for (Key key : walk.keys)
                Input::Push(KeyEvent{key, true});
            drawn::Nearest nearest;
            for (double time = 0; time < 2.5; time += 1 / framesPerSecond)
            {
                App().Step(1 / framesPerSecond);
                if (const auto now = drawn::NearestSurface(View()); now.distance < nearest.distance)
                    nearest = now;
            }
            for (Key key : walk.keys)
                Input::Push(KeyEvent{key, false});
            Step();
            const std::string what = fmt::format("{} at {} frames a second", walk.what, framesPerSecond);
            EXPECT_GT(nearest.distance, drawn::NearPlaneReach(View()))
                << what << ": " << nearest.node << " at " << drawn::Describe(nearest.point);
            RecordProperty(what, fmt::format("{:.3f} m ({}), near plane {:.3f} m", nearest.distance, nearest.node,
                                             drawn::NearPlaneReach(View())));
        }
}

/// The joystick alone, pushed sideways or at a slant for five seconds in the open hall and along its back wall,
/// turns neither the body nor the view.
TEST_P(EyeTest, WalkingWithTheJoystickAloneTurnsNothing)
{
    Screen::SetSize(GetParam());
    struct Walk
    {
        const char* what;
        Vec3 from, towards;
        Vec2 lean;
    };
    const Walk walks[] = {
        {"sideways in the open", {-4, 0, 5}, {-4, 0, 9}, {1, 0}},
        {"at a slant in the open", {4, 0, 3}, {4, 0, 9}, {-0.7f, 0.7f}},
        {"sideways along the back wall", {-6, 0, 10.6f}, {-6, 0, 20}, {1, 0}},
        {"at a slant into the back wall", {6, 0, 10}, {6, 0, 20}, {-0.7f, 0.7f}},
        {"at a slant into the side wall", {-6.5f, 0, 4}, {-20, 0, 4}, {0.7f, 0.7f}},
    };
    for (const Walk& walk : walks)
    {
        StandPlayer(walk.from, walk.towards);
        const float yaw = Body().Angles().y, aim = EulerAngles(LookRotation(View().node->Forward())).y;
        Input::Push(TouchEvent{TouchPhase::Down, 0, Thumb()});
        Step();
        Input::Push(TouchEvent{TouchPhase::Move, 0, Thumb(walk.lean)});
        float bodyTurn = 0, viewTurn = 0;
        for (int frame = 0; frame < 300; ++frame)
        {
            Step();
            bodyTurn = std::max(bodyTurn, std::abs(DeltaAngle(yaw, Body().Angles().y)));
            const float shown = EulerAngles(LookRotation(View().node->Forward())).y;
            viewTurn = std::max(viewTurn, std::abs(DeltaAngle(aim, shown)));
        }
        Input::Push(TouchEvent{TouchPhase::Up, 0, Thumb(walk.lean)});
        Step();
        EXPECT_GT(glm::distance(Flat(Body().Position()), Flat(walk.from)), 1.5f) << walk.what << ": it did not walk";
        EXPECT_LT(bodyTurn, 0.01f) << walk.what;
        EXPECT_LT(viewTurn, 0.5f) << walk.what;
        RecordProperty(walk.what, fmt::format("body {:.4f}, view {:.3f} degrees", bodyTurn, viewTurn));
    }
}

std::string ScreenName(const testing::TestParamInfo<Vec2>& size)
{
    return fmt::format("{0}x{1}", size.param.x, size.param.y);
}

INSTANTIATE_TEST_SUITE_P(Screens, EyeTest, testing::Values(Vec2(2400, 1080), Vec2(1024, 768)), ScreenName);

}
