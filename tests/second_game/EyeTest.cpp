#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawnSurfaces.h"
#include "engine/scene/Screen.h"
#include "engine/widgets/Widget.h"
#include "second_game/TownTest.h"
#include "second_game/player/CameraScript.h"
#include "second_game/player/HeroPlayerScript.h"
#include "second_game/player/touch/SimpleJoystick.h"
#include "second_game/ui/GameCanvas.h"
#include "second_game/world/ShopScript.h"

namespace Quendal
{

class EyeTest : public TownTest, public testing::WithParamInterface<Vec2>
{
protected:
    EyeTest()
    {
        Screen::SetSize(GetParam());
        Enter(ControllerType::Mobile);
    }

    static const Camera& View() { return *Camera::Main(); }

    /// Leans the joystick that way, at full tilt when the lean is 1 long, for that many frames, and calls `watch`
    /// after each. A jumping walk taps the jump button with another finger as often as it lets itself be used.
    static void Walk(Vec2 lean, int frames, const std::function<void()>& watch, bool jumping = false)
    {
        const Vec2 thumb = Widget::Of(*SimpleJoystick::Instance().node).ScreenRect().Center();
        const Vec2 jump = Widget::Of(*Hud().Button_Jump).ScreenRect().Center();
        Input::Push(TouchEvent{TouchPhase::Down, 0, thumb});
        Step();
        Input::Push(TouchEvent{TouchPhase::Move, 0, thumb + lean * 100.0f});
        for (int frame = 0; frame < frames; ++frame)
        {
            if (jumping && frame % 65 == 10)
                Input::Push(TouchEvent{TouchPhase::Down, 1, jump});
            if (jumping && frame % 65 == 12)
                Input::Push(TouchEvent{TouchPhase::Up, 1, jump});
            Step();
            watch();
        }
        Input::Push(TouchEvent{TouchPhase::Up, 0, thumb + lean * 100.0f});
        Step();
    }
};

/// At full tilt, and so at a run, from the square into its trees, into the shop front and its sign, and into the
/// supplier's walls from inside and out; each walk once on the ground and once jumping all the way. Then jumps on
/// the spot, which lift the eyes straight into whatever hangs overhead: the trees' leaves, the awnings, the signs
/// over the doors and the lamps that hang from the ceilings.
TEST_P(EyeTest, NoWalkBringsASurfaceInsideTheNearPlane)
{
    const Node &depot = Thing("Depot"), &shop = *Thing("Town").GetInTree<ShopScript>()->node, &home = Thing("Home");
    const Vec2 trees[] = {{7.5f, 5.4f}, {-7.5f, 5.4f}, {12.8f, 5.4f}, {-12.8f, 5.4f}, {-7.5f, -2.2f}, {13.6f, -2.2f}};
    struct Target
    {
        std::string what;
        Vec3 from, towards;
        Vec2 lean{0, 1};
        bool jumping = false;
    };
    std::vector<Target> walks;
    for (const Vec2& tree : trees)
        for (const Vec2& from : {Vec2(0, -3), Vec2(-3, 0.2f)})
            walks.push_back({fmt::format("the tree at {}, {} from {}, {}", tree.x, tree.y, from.x, from.y),
                             Vec3(tree.x + from.x, 0, tree.y + from.y), Vec3(tree.x, 0, tree.y)});
    // In each building's own space, whose front is at z = 0 and whose inside lies towards -z.
    const std::tuple<const char*, const Node&, Vec2, Vec2> walls[] = {
        {"the supplier's back wall", depot, {0, -2}, {0.3f, -4.5f}},
        {"the supplier's side wall", depot, {0, -2}, {3.7f, -2.2f}},
        {"the supplier's back corner", depot, {0, -2}, {-3.7f, -4.5f}},
        {"the supplier's front wall from inside", depot, {-2.5f, -1}, {-3.6f, 0}},
        {"the supplier's door post", depot, {-3, 2.5f}, {-3.15f, 0}},
        {"the supplier's doorway", depot, {-2.5f, 2.5f}, {-2.5f, -3}},
        {"the supplier's front wall from outside", depot, {3.6f, 2.5f}, {3.6f, 0}},
        {"the shop's sign", shop, {-1.95f, 2}, {-1.95f, 0}},
        {"the shop's sign at a slant", shop, {-3.5f, 2}, {-1.95f, 0.4f}},
        {"the shop front", shop, {-4.5f, 2}, {-4.5f, 0}},
        {"the shop's door", shop, {0.3f, 2.5f}, {0.3f, -2}},
        {"the shop's window", shop, {4.5f, 3}, {4.5f, 0}},
        {"the shop's back wall", shop, {-3.6f, -2}, {-3.6f, -9}},
        {"the home's door", home, {-1.6f, 2.5f}, {-1.6f, -2}},
        {"the home's front", home, {1.5f, 2.5f}, {1.5f, 0}},
    };
    for (const auto& [what, building, from, towards] : walls)
        walks.push_back({what, building.ToWorld({from.x, 0, from.y}), building.ToWorld({towards.x, 0, towards.y})});

    std::vector<Target> targets;
    for (const Target& walk : walks)
    {
        targets.push_back(walk);
        targets.push_back({walk.what + ", jumping", walk.from, walk.towards, walk.lean, true});
    }
    const auto onTheSpot = [&](std::string what, Vec3 spot) {
        targets.push_back({std::move(what) + ", jumping on the spot", spot, spot + Vec3(0, 1.6f, 1), {0, 0}, true});
    };
    for (const Vec2& tree : trees)
        for (float degrees = 0; degrees < 360; degrees += 45)
        {
            const Vec2 spot = tree + 0.6f * Vec2(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
            onTheSpot(fmt::format("under the tree at {}, {} at {}", tree.x, tree.y, degrees), {spot.x, 0, spot.y});
        }
    const std::tuple<std::string, const Node&, Vec2> overhead[] = {
        {"under the supplier's awning", depot, {0, 0.6f}},
        {"under the supplier's awning at its end", depot, {-3.2f, 0.6f}},
        {"in the supplier's doorway", depot, {2, -0.1f}},
        {"under the supplier's left lamp", depot, {-1.6f, -2.2f}},
        {"under the supplier's right lamp", depot, {1.6f, -2.2f}},
        {"under the shop's name", shop, {0, 0.4f}},
        {"under the shop's name at its end", shop, {2.6f, 0.4f}},
        {"in the shop's doorway", shop, {0.5f, -0.15f}},
        {"under the shop's left awning", shop, {-4.5f, 0.9f}},
        {"under the shop's right awning", shop, {4.5f, 0.9f}},
        {"under the home's sign", home, {-1.6f, 0.35f}},
        {"under the home's lamp", home, {0, -3}},
    };
    for (const auto& [what, building, spot] : overhead)
        onTheSpot(what, building.ToWorld({spot.x, 0, spot.y}));
    for (float x : {-3.6f, 0.0f, 3.6f})
        for (float z : {-3.2f, -6.0f})
            onTheSpot(fmt::format("under the shop's lamp at {}, {}", x, z), shop.ToWorld({x, 0, z}));

    for (const Target& target : targets)
    {
        Stand(target.from, target.towards + Vec3(0, 1.6f, 0));
        drawn::Nearest nearest;
        Walk(
            target.lean, 150,
            [&] {
                if (const auto now = drawn::NearestSurface(View()); now.distance < nearest.distance)
                    nearest = now;
            },
            target.jumping);
        EXPECT_GT(nearest.distance, drawn::NearPlaneReach(View()))
            << target.what << ": " << nearest.node << " " << nearest.distance << " m from the eyes at "
            << drawn::Describe(nearest.eye) << ", at " << drawn::Describe(nearest.point);
        RecordProperty(target.what, fmt::format("{:.3f} m ({}), near plane {:.3f} m", nearest.distance, nearest.node,
                                                drawn::NearPlaneReach(View())));
    }
}

/// The joystick alone, pushed sideways or at a slant for five seconds on the open square and along the shop front,
/// turns neither the body nor the view.
TEST_P(EyeTest, WalkingWithTheJoystickAloneTurnsNothing)
{
    const Node& shop = *Thing("Town").GetInTree<ShopScript>()->node;
    const std::tuple<const char*, Vec3, Vec3, Vec2> walks[] = {
        {"sideways on the square", {-6, 0, 1}, {-6, 1.6f, 6}, {1, 0}},
        {"at a slant on the square", {6, 0, 0}, {6, 1.6f, 6}, {-0.7f, 0.7f}},
        {"sideways along the shop front", shop.ToWorld({-5, 0, 0.5f}), shop.ToWorld({-5, 1.6f, -3}), {1, 0}},
        {"at a slant into the shop front", shop.ToWorld({4, 0, 1}), shop.ToWorld({4, 1.6f, -3}), {-0.7f, 0.7f}},
    };
    for (const auto& [what, from, towards, lean] : walks)
    {
        Stand(from, towards);
        Node& body = *Hero().node;
        const float yaw = body.Angles().y, aim = EulerAngles(LookRotation(View().node->Forward())).y;
        float bodyTurn = 0, viewTurn = 0;
        Walk(lean, 300, [&] {
            bodyTurn = std::max(bodyTurn, std::abs(DeltaAngle(yaw, body.Angles().y)));
            viewTurn =
                std::max(viewTurn, std::abs(DeltaAngle(aim, EulerAngles(LookRotation(View().node->Forward())).y)));
        });
        EXPECT_GT(glm::distance(Flat(body.Position()), Flat(from)), 1.5f) << what << ": it did not walk";
        EXPECT_LT(bodyTurn, 0.01f) << what;
        EXPECT_LT(viewTurn, 0.01f) << what;
        RecordProperty(what, fmt::format("body {:.4f}, view {:.4f} degrees", bodyTurn, viewTurn));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, EyeTest, testing::Values(Vec2(2400, 1080), Vec2(1024, 768)), ScreenName);

}
