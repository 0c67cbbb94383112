/*
 * Checks that the ways of projecting a point agree, that the view adapts to the shape of the
 * screen, and how the shown camera is chosen. The tests set a screen size, place cameras and
 * compare screen points, rays and matrices with values worked out by hand.
 */
#include "engine/render/Camera.h"
#include "engine/EngineTest.h"
#include "engine/render/CameraRig.h"
#include "engine/scene/Screen.h"

namespace
{

using CameraTest = EngineTest;

TEST_F(CameraTest, PixelsRaysAndMatricesAgree)
{
    Screen::SetSize({1000, 500});
    Camera& camera = NewNode("Camera").SetPose({1, 2, 3}, Euler(20, 90, 0)).Add<Camera>();
    // Given in the camera's own space: 1 m right, 0.5 m up and 4 m ahead. The pixel must therefore
    // lie right of and above the centre, and its z is the depth of 4.
    const Vec3 point = camera.node->ToWorld({1, 0.5f, 4});
    for (const bool orthographic : {false, true})
    {
        camera.orthographic = orthographic;
        const Vec3 pixel = camera.WorldToScreen(point);
        EXPECT_TRUE(pixel.x > 500 && pixel.y > 250);
        EXPECT_NEAR(pixel.z, 4, 1e-4);

        const Ray ray = camera.ScreenPointToRay(pixel);
        EXPECT_NEAR_VEC(ray.At(glm::distance(ray.origin, point)), point, 1e-3);
        const Vec4 clip = camera.Projection() * camera.View() * Vec4(point, 1);
        // Clip coordinates run from -1 to 1, so adding 1 and scaling by the centre maps 0 to (500,
        // 250) and 1 to (1000, 500).
        EXPECT_NEAR_VEC((Vec2(clip) / clip.w + 1.0f) * Screen::Center(), Vec2(pixel), 0.01);
    }
    EXPECT_LT(camera.WorldToViewport(camera.node->ToWorld({0, 0, -1})).z, 0);
}

TEST_F(CameraTest, AScreenNarrowerThanTheKeptShapeSeesMoreAboveAndBelow)
{
    Camera& camera = NewNode("Camera").Add<Camera>();
    camera.keptAspect = 16.0f / 9;
    // The top right corner of the view on a screen of the kept shape, a metre ahead.
    const float halfHeight = std::tan(glm::radians(camera.fieldOfView) / 2);
    const Vec3 corner{halfHeight * camera.keptAspect, halfHeight, 1};
    const struct
    {
        Vec2 screen;
        // At 4:3 the width is kept and the height grows by 16/9 / 4/3 = 1.33, so the corner drops
        // to 0.5 + 0.5 / 1.33 = 0.875. At 2400x1080 the height is kept and x becomes 0.5 + 0.5 x
        // 1.78 / 2.22 = 0.9.
        Vec2 seenAt;
    } cases[] = {{{1280, 720}, {1, 1}}, {{1024, 768}, {1, 0.875f}}, {{2400, 1080}, {0.9f, 1}}};
    for (const auto& [screen, seenAt] : cases)
    {
        Screen::SetSize(screen);
        EXPECT_NEAR_VEC(Vec2(camera.WorldToViewport(corner)), seenAt, 1e-4);
        const Vec4 clip = camera.Projection() * camera.View() * Vec4(corner, 1);
        EXPECT_NEAR_VEC((Vec2(clip) / clip.w + 1.0f) / 2.0f, seenAt, 1e-4);
    }
}

TEST_F(CameraTest, TheLatestScreenCameraIsMainUntilItIsSwitchedOff)
{
    EXPECT_FALSE(Camera::Main());
    Camera& player = NewNode("Player").Add<Camera>();
    Camera& map = NewNode("Map").Add<Camera>();
    // Overlays and cameras that draw into a texture are passed over, although these two are newer
    // than the map camera.
    NewNode("Hands").Add<Camera>().overlay = true;
    NewNode("Minimap").Add<Camera>().target = Texture::Create(8, 8);

    EXPECT_EQ(Camera::Main().Get(), &map);
    map.node->SetActive(false);
    EXPECT_EQ(Camera::Main().Get(), &player);
}

TEST_F(CameraTest, TheRigShowsTheVirtualCameraOfTheHighestPriority)
{
    Node& rig = NewNode("Rig");
    rig.Add<CameraRig>();
    const Camera& camera = rig.Child("Camera").Add<Camera>();
    VirtualCamera& live = NewNode("Live").SetPose({1, 2, 3}, Euler(0, 90, 0)).Add<VirtualCamera>();
    live.priority = 1;
    live.fieldOfView = 40;
    NewNode("Idle").Add<VirtualCamera>();
    Step();

    // A yaw of 90 degrees looks along +x, so a metre ahead of (1, 2, 3) is (2, 2, 3).
    EXPECT_NEAR_VEC(camera.CenterRay().At(1), Vec3(2, 2, 3), 1e-5);
    EXPECT_EQ(camera.fieldOfView, 40);
}

}
