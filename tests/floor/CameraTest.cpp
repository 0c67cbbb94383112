#include "engine/render/Camera.h"
#include "GameTest.h"
#include "app/pause/GamePause.h"
#include "engine/input/Input.h"
#include "floor/camera/CameraFollow.h"
#include "floor/camera/CameraShake.h"
#include "floor/player/Player.h"

namespace
{

class CameraTest : public GameTest
{
protected:
    CameraTest()
    {
        Boot();
        RunFor(1);
    }

    static Node& View() { return *Camera::Main()->node; }
    static Node& Eye() { return *Find<Player>().GetCameraHandler(); }

    static float DegreesBetween(Quat a, Quat b)
    {
        return glm::degrees(glm::angle(glm::normalize(glm::inverse(a) * b)));
    }
};

// The body moves in the physics step, after the frame's waits: the view is drawn where the eye is, not a step behind.
TEST_F(CameraTest, TheViewIsWhereTheEyeIsInEveryFrameOfAWalk)
{
    float farthest = 0;
    Input::Push(KeyEvent{Key::W, true});
    for (int frame = 0; frame < 60; ++frame)
    {
        Step();
        farthest = std::max(farthest, glm::distance(View().Position(), Eye().Position()));
    }
    Input::Push(KeyEvent{Key::W, false});
    Step();
    EXPECT_LT(farthest, 0.001f);
}

// The body's yaw is not wrapped, so its rotation and a point of view turned a little from it may have quaternions
// of opposite signs; half-way the view must face between them, not away from both.
TEST_F(CameraTest, AGlideTurnsTheShortWayWhateverTheSignsOfTheRotations)
{
    Node& from = NewNode("From").SetPose(Eye().Position(), Euler(0, 10, 0));
    Node& to = NewNode("To").SetPose(Eye().Position(), Euler(0, 350, 0));
    ASSERT_LT(glm::dot(from.Rotation(), to.Rotation()), 0);
    CameraFollow::SetTarget(from);
    RunFor(0.5);
    CameraFollow::SetTarget(to);
    RunFor(0.2);
    EXPECT_NEAR(DegreesBetween(View().Rotation(), Euler(0, 0, 0)), 0, 1.5f);
    RunFor(0.3);
    EXPECT_NEAR(DegreesBetween(View().Rotation(), to.Rotation()), 0, 0.01f);
}

// A hit just before a pause, and another in the pause once the pan has cooled down in real time: the second shake
// begins where the first has thrown the camera.
TEST_F(CameraTest, AShakeBegunDuringAnotherLeavesTheCameraCentred)
{
    const Vec3 rest = View().LocalPosition();
    const Vec3 restAngles = View().LocalAngles();
    CameraShake::Instance().OnShake(0.15f, 0.15f);
    RunFor(0.05);
    ASSERT_GT(glm::distance(View().LocalPosition(), rest), 0.001f);
    Find<GamePause>().ChangeStatePauseGame();
    RunFor(1.2);
    CameraShake::Instance().OnShake(0.15f, 0.15f);
    Find<GamePause>().ChangeStatePauseGame();
    RunFor(0.5);
    EXPECT_NEAR_VEC(View().LocalPosition(), rest, 0.0001f);
    EXPECT_NEAR(DegreesBetween(Euler(View().LocalAngles()), Euler(restAngles)), 0, 0.001f);
}

}
