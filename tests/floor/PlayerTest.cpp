/*
 * Checks walking, jumping, looking, the camera's trips to the register and the weapon, mostly by
 * pushing key, mouse and touch events and letting frames run. Every test starts with the body at x
 * 0 and z 3, after a second of rest. Several tests set the look sensitivity themselves, so that
 * pixels convert to exact degrees. Movement and view are smoothed over frames, so the body and
 * camera are read after a wait, while the target angles of the look can be read at once.
 */
#include "floor/player/Player.h"
#include "GameTest.h"
#include "app/pause/GamePause.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "floor/camera/CameraFollow.h"
#include "floor/checkout/BoxOfficeMiniGame.h"
#include "floor/input/AdaptivePlayerControl.h"
#include "floor/player/PlayerLook.h"
#include "floor/player/PlayerMove.h"
#include "floor/selection/ResponsiveSelectableObject.h"
#include "floor/states/GameplayStateMachine.h"
#include "floor/states/MiniGameState.h"
#include "floor/states/PlayerControlState.h"
#include "floor/weapon/AttackAnimator.h"
#include "floor/weapon/IAttackable.h"
#include "floor/weapon/WeaponController.h"
#include "ui/windows/HudManager.h"

#include <numeric>

namespace
{

class PlayerTest : public GameTest
{
protected:
    PlayerTest()
    {
        Boot();
        // Only x and z are set and the height is kept; the second that follows lets the body
        // settle before a test measures from it.
        Body().SetPosition({0, Body().Position().y, 3});
        RunFor(1);
    }

    static Node& Body() { return *Find<Player>().node; }
    static Node& View() { return *Camera::Main()->node; }
    static auto& Config() { return PlayerControllerConfigurationSO::Instance(); }

    static void Hold(Key key, double seconds)
    {
        Input::Push(KeyEvent{key, true});
        RunFor(seconds);
        Input::Push(KeyEvent{key, false});
        Step();
    }

    /// That far from a point of the look area.
    static void Finger(TouchPhase phase, int finger, Vec2 offset)
    {
        // Every event gets its own frame, so moves of several fingers are never merged into one.
        Input::Push(TouchEvent{phase, finger, Screen::Size() * Vec2(0.6f, 0.5f) + offset});
        Step();
    }
};

TEST_F(PlayerTest, WalksWithAlternatingStepsAndStopsShort)
{
    std::string feet;
    // Declared after the string, so it is destroyed before the string that the callback writes to.
    Scope listening;
    PlayerSteps::OnStep->Subscribe(listening, [&feet](Foot foot) { feet += foot == Foot::Left ? "L" : "R"; });
    Config().StepsSound.StepClips.resize(1); // One clip is no reason to hang.
    Hold(Key::W, 1.2);
    const float letGoAt = Body().Position().z;
    // The walk started at z 3. The slack of 0.5 covers the time the body takes to reach its speed.
    EXPECT_NEAR(letGoAt - 3, Config().Movement.WalkSpeed * 1.2f, 0.5f);
    RunFor(1);
    EXPECT_LT(Body().Position().z - letGoAt, 0.35f);
    EXPECT_EQ(feet, "LRL");
}

TEST_F(PlayerTest, JumpsOncePerCooldownAndNotInAPause)
{
    // The resting height is captured when the lambda is made, before any jump. Rising more than
    // 0.1 above it within 0.3 seconds counts as a jump.
    const auto rises = [rest = Body().Position().y] {
        return RunUntil([rest] { return Body().Position().y > rest + 0.1f; }, 0.3);
    };
    const auto jumps = [&rises] {
        Hold(Key::Space, FrameSeconds);
        return rises();
    };
    Find<GamePause>().ChangeStatePauseGame();
    Hold(Key::Space, FrameSeconds);
    Find<GamePause>().ChangeStatePauseGame();
    // The press made in the pause must not be remembered and carried out once play resumes.
    EXPECT_FALSE(rises());

    // With a cooldown of 2 seconds, the second press comes a little over 1 second after the first
    // jump and fails. Its failed wait of 0.3 and one more second bring the third press past 2
    // seconds, so it succeeds.
    Config().Movement.JumpCooldown = 2;
    EXPECT_TRUE(jumps());
    RunFor(1);
    EXPECT_FALSE(jumps());
    RunFor(1);
    EXPECT_TRUE(jumps());
}

TEST_F(PlayerTest, TheViewFollowsTheFirstFingerOnlyAndStopsAtStraightUp)
{
    const PlayerLook& look = PlayerLook::Instance();
    Config().CameraLook.MouseSensitivity = 0.5f;
    Finger(TouchPhase::Down, 1, {0, 0});
    Finger(TouchPhase::Down, 2, {-60, 0});
    Finger(TouchPhase::Move, 2, {-90, 30});
    Finger(TouchPhase::Move, 1, {80, 0});
    RunFor(1);
    // Finger 1 moved 80 pixels at 0.5 degrees each, which gives 40. The moves of finger 2 count
    // for nothing.
    EXPECT_NEAR(View().Angles().y, 40, 0.1f);

    // 250 pixels upwards would be 125 degrees, so the pitch stops at -90, straight up.
    Finger(TouchPhase::Move, 1, {80, 250});
    EXPECT_TRUE(look.IsClamping);
    Finger(TouchPhase::Up, 1, {80, 250});
    // The second finger does not take over when the first one lifts, so the angles stay exactly as
    // they were.
    Finger(TouchPhase::Move, 2, {0, -100});
    EXPECT_EQ(look.TargetAngles(), Vec2(-90, 40));
}

TEST_F(PlayerTest, TheLookAreaFollowsTheFingerFoundNearItsPressOrElseTheMouse)
{
    const PlayerLook& look = PlayerLook::Instance();
    Config().CameraLook.MouseSensitivity = 0.5f;
    const Vec2 point = Screen::Size() * Vec2(0.6f, 0.5f);
    // Moves the mouse to an offset from a point in the look area and lets one frame take it in.
    const auto mouse = [&](Vec2 offset) {
        Input::Push(MouseMoveEvent{point + offset, {}});
        Step();
    };

    // A click while a finger is held far from it, in the corner of the joystick, finds no finger of its own, and is
    // let go.
    const Vec2 corner = Screen::Size() * Vec2(0.05f, 0.05f);
    Input::Push(TouchEvent{TouchPhase::Down, 2, corner});
    Step();
    mouse({0, 0});
    Input::Push(KeyEvent{Key::MouseLeft, true});
    Step();
    mouse({40, 0});
    // While the only finger is in the far corner, the click is matched to no finger, so the 40
    // pixels of mouse travel turn nothing.
    EXPECT_EQ(look.TargetAngles().y, 0);
    Input::Push(KeyEvent{Key::MouseLeft, false});
    Step();
    Input::Push(TouchEvent{TouchPhase::Up, 2, corner});
    Step();

    mouse({0, 0});
    Input::Push(KeyEvent{Key::MouseLeft, true});
    Step();
    mouse({40, 0});
    // With no finger down, the same drag follows the mouse: 40 pixels at 0.5 give 20 degrees.
    EXPECT_NEAR(look.TargetAngles().y, 20, 0.01f);
    Input::Push(KeyEvent{Key::MouseLeft, false});
    Step();
    mouse({80, 0});
    // After the button is released, further mouse travel must not turn the view.
    EXPECT_NEAR(look.TargetAngles().y, 20, 0.01f);
}

TEST_F(PlayerTest, ASwipeTurnsByItsPixelsHoweverItsMovesFallIntoFrames)
{
    Config().CameraLook.MouseSensitivity = 0.2f;
    const Vec2 start = Screen::Size() * Vec2(0.6f, 0.5f);
    // Each row is a swipe of 450 pixels to the right: how many moves each frame takes in, from the press to the lift.
    const std::vector<std::vector<int>> swipes = {{1, 1, 1, 1, 1, 0}, {3, 0}, {0, 5}, {2, 3}, {5}};
    float turned = 0;
    for (const auto& frames : swipes)
    {
        const float before = PlayerLook::Instance().TargetAngles().y;
        Input::Push(TouchEvent{TouchPhase::Down, 1, start});
        float x = 0;
        // The 450 pixels are shared evenly among the moves. For the row {2, 3} that makes five
        // moves of 90, two in the first frame and three in the second.
        const int moves = std::accumulate(frames.begin(), frames.end(), 0);
        for (std::size_t frame = 0; frame < frames.size(); ++frame)
        {
            for (int move = 0; move < frames[frame]; ++move)
                Input::Push(TouchEvent{TouchPhase::Move, 1, start + Vec2(x += 450.0f / moves, 0)});
            // The lift is pushed in the last frame together with that frame's moves, so those
            // moves must still count.
            if (frame + 1 == frames.size())
                Input::Push(TouchEvent{TouchPhase::Up, 1, start + Vec2(x, 0)});
            Step();
        }
        Step();
        // Only the change over this swipe is measured, because the view keeps its angle from one
        // row to the next. 450 pixels at 0.2 give 90 degrees.
        turned = PlayerLook::Instance().TargetAngles().y - before;
        // A swipe that ends in the frame it began is a tap, and turns nothing.
        EXPECT_NEAR(turned, frames.size() == 1 ? 0 : 90, 0.01f) << testing::PrintToString(frames);
    }
}

TEST_F(PlayerTest, AFingerThatLiftsAndComesDownElsewhereStartsAfresh)
{
    Config().CameraLook.MouseSensitivity = 0.2f;
    const Vec2 start = Screen::Size() * Vec2(0.6f, 0.5f);
    Input::Push(TouchEvent{TouchPhase::Down, 1, start});
    Step();
    Input::Push(TouchEvent{TouchPhase::Move, 1, start + Vec2(100, 0)});
    Input::Push(TouchEvent{TouchPhase::Up, 1, start + Vec2(100, 0)});
    Step();
    Input::Push(TouchEvent{TouchPhase::Down, 1, start + Vec2(500, 0)});
    Step();
    Step();
    // Only the 100 pixels dragged before the lift count, giving 20 degrees. If the jump to the new
    // touch point were taken as a move, the turn would be 100.
    EXPECT_NEAR(PlayerLook::Instance().TargetAngles().y, 20, 0.01f);
}

TEST_F(PlayerTest, AFastSwipeOfMoreThanATurnTurnsTheWayItWent)
{
    Config().CameraLook.MouseSensitivity = 0.5f;
    // 1000 pixels at 0.5 make 500 degrees, one full turn and 140 more.
    PlayerLook::Instance().CameraRotation({1000, 0});
    float shown = 0, least = 360;
    for (int frame = 0; frame < 120; ++frame)
    {
        Step();
        // Adding up the small differences between frames lets the total pass 360, which the body's
        // angle alone could not show. The smallest step tells whether it ever turned backwards.
        const float step = DeltaAngle(shown, Body().Angles().y);
        least = std::min(least, step);
        shown += step;
    }
    EXPECT_GT(least, -0.01f);
    EXPECT_NEAR(shown, 500, 0.1f);

    // A scripted look afterwards turns the short way, and the view then stays put.
    const Task<> turning = PlayerLook::Instance().SetLookDirection(Body().Position() + Vec3(3, 0, 0));
    ASSERT_TRUE(RunUntil([&] { return turning.IsDone(); }, 0.7));
    const float after = Body().Angles().y;
    RunFor(1);
    EXPECT_NEAR(DeltaAngle(after, Body().Angles().y), 0, 0.1f);
}

TEST_F(PlayerTest, AScriptedLookIgnoresInputAndEndsLevel)
{
    PlayerLook& look = PlayerLook::Instance();
    look.CameraRotation({0, 100});
    const Task<> turning = look.SetLookDirection(Body().Position() + Vec3(3, 2, 0));
    // This input arrives while the scripted turn is running and has to be dropped.
    look.CameraRotation({500, 0});
    ASSERT_TRUE(RunUntil([&] { return turning.IsDone(); }, 0.7));
    RunFor(0.5);
    // The point was 2 units higher, yet the view ends level along +x: the turn takes over the
    // heading but not the pitch.
    EXPECT_NEAR_VEC(View().Forward(), Axis::Right, 0.01f);
}

TEST_F(PlayerTest, AMiniGameTakesTheCameraAndTheLegsUntilItIsLeft)
{
    auto& modes = Service<GameplayStateMachine>();
    auto& counter = Find<BoxOfficeMiniGame>();
    // Both ends of the camera's trip are noted before it starts, so that progress can be measured
    // as a share of the distance.
    const Vec3 eye = View().Position(), seat = counter.cameraHandler->Position();
    EXPECT_THROW(modes.SetState(nullptr), InvalidOperation);
    counter.Interact();
    EXPECT_TRUE(modes.IsIn<MiniGameState>());
    RunFor(0.2);
    // Halfway after 0.2 seconds, with a tolerance of 0.06, so the trip takes about 0.4 seconds in
    // all.
    EXPECT_NEAR(glm::distance(View().Position(), eye) / glm::distance(seat, eye), 0.5f, 0.06f);
    // Walking is tried at the register; the camera must still arrive at the seat and stay there.
    Hold(Key::W, 0.5);
    EXPECT_NEAR_VEC(View().Position(), seat, 0.001f);

    modes.RevertToPreviousState();
    // The second revert has nothing further to go back to and must leave the player in control.
    modes.RevertToPreviousState();
    EXPECT_TRUE(modes.IsIn<PlayerControlState>());
    RunFor(0.5);
    EXPECT_NEAR_VEC(View().Position(), eye, 0.01f);

    Node& rest = *CameraFollow::Instance().defaultPositionCamera;
    const Vec3 restPosition = rest.Position();
    CameraFollow::SetTarget(nullptr);
    RunFor(0.5);
    // Without a target the camera has gone to the rest position. Moving the rest node afterwards
    // must not drag the camera along.
    rest.SetPosition({1, 1, 1});
    Step(2);
    EXPECT_NEAR_VEC(View().Position(), restPosition, 0.001f);
}

TEST_F(PlayerTest, ASprintKeyLetGoAtTheRegisterHasEndedTheSprintOnLeaving)
{
    auto& modes = Service<GameplayStateMachine>();
    auto& counter = Find<BoxOfficeMiniGame>();
    Input::Push(KeyEvent{Key::LeftShift, true});
    Step();
    EXPECT_TRUE(PlayerMove::Instance().Running);
    counter.Interact();
    Step();
    // The release happens while the register has the controls, so the sprint must end although the
    // player is not in the walking mode.
    Input::Push(KeyEvent{Key::LeftShift, false});
    Step();
    modes.RevertToPreviousState();
    counter.ExitCashRegister();
    Step();
    ASSERT_TRUE(modes.IsIn<PlayerControlState>());
    EXPECT_FALSE(PlayerMove::Instance().Running);
}

TEST_F(PlayerTest, ABodyHeldStillInMidJumpComesToRestWhereItLands)
{
    Input::Push(KeyEvent{Key::W, true});
    RunFor(0.5);
    Hold(Key::Space, FrameSeconds);
    Input::Push(KeyEvent{Key::W, false});
    // The register is taken in mid-jump, so the body still has forward speed when its controls are
    // cut.
    Find<BoxOfficeMiniGame>().Interact();
    RunFor(1);
    const Vec3 landed = Body().Position();
    RunFor(2);
    // Only the floor plane is compared, since the question is whether the body slides on after
    // landing.
    EXPECT_LT(glm::distance(Flat(Body().Position()), Flat(landed)), 0.05f);
}

TEST_F(PlayerTest, ThePlayerStandsStillWhileTheControlsAreHidden)
{
    Input::Push(KeyEvent{Key::W, true});
    RunFor(0.3);
    // As the price tag does, which leaves the legs on.
    Service<HudManager>().AdaptivePlayerControl->SwitchState(AdaptiveUITypes::HideAll);
    RunFor(1);
    Input::Push(KeyEvent{Key::W, false});
    RunFor(0.5);
    const Vec3 stopped = Body().Position();
    RunFor(1);
    // The key was still held when the controls vanished, and the walk must have ended by the time
    // the position is noted.
    EXPECT_LT(glm::distance(Body().Position(), stopped), 0.05f);
}

// Counts the attacks it receives; placed on the same node as a selectable, it shows whether a
// swing reached what was selected.
struct Dummy : Behaviour, IAttackable
{
    void OnAttack() override { ++hits; }

    int hits = 0;
};

TEST_F(PlayerTest, ThePanHitsWhatIsSelectedWhenItLandsAndThenCoolsDown)
{
    Node& target = NewNode("Dummy").SetPosition(View().Position() + Axis::Forward);
    auto& selectable = target.Add<ResponsiveSelectableObject>();
    const Dummy& dummy = target.Add<Dummy>();
    const auto swingAndWait = [](double seconds) {
        WeaponController::Instance().PerformAttack();
        RunFor(seconds);
    };
    Step(2);
    swingAndWait(0.5);
    // The second swing starts 0.5 seconds after the first and must add no hit, so the count is
    // still 1 after 1.2 seconds in all.
    swingAndWait(0.7);
    EXPECT_EQ(dummy.hits, 1);
    EXPECT_FALSE(AttackAnimator::Instance().weaponModel->IsActive());

    swingAndWait(0.03);
    // The target stops being selectable 0.03 seconds into the third swing, before it lands, so
    // this swing hits nothing.
    selectable.SetEnabled(false);
    RunFor(1.2);
    EXPECT_EQ(dummy.hits, 1);
}

}
