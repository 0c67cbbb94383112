/*
 * Draws small scenes into an offscreen picture and judges them by single pixels, by counts of lit
 * pixels or by the frame's statistics. The fixture sets up a display and a camera, `Cube` puts
 * unlit shapes in front of it, and `Seen` draws a frame and reads the pixel where a world point
 * lands. Points and shapes are placed on common rays from the camera, so that the colour tells
 * which of them won. Graphics quality is global, and tests that depend on it set it themselves.
 */
#include "engine/EngineTest.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/render/AddModel.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/detail/Gl.h"
#include "engine/render/detail/Renderer.h"

namespace
{

/// A camera at the origin that looks along +z at a black background.
class PictureTest : public EngineTest
{
protected:
    static constexpr int Side = 240;

    PictureTest() { Stage(); }

    // Apart from the constructor so that a test can call it again after `Restart`, which removes
    // the camera along with the other nodes.
    void Stage()
    {
        display.Connect();
        camera = NewNode("Camera").Add<Camera>();
        camera->background = Colors::Black;
    }

    // Unlit, so the pixel has exactly the given colour and can be compared for equality. The
    // cube's sides are 1 long, so its front face lies 0.5 nearer than `position`.
    static MeshRenderer& Cube(Vec3 position, Color color)
    {
        return NewNode("Cube").SetPosition(position).Add<MeshRenderer>(
            Mesh::Cube(), Material::Create({.color = color, .unlit = true}));
    }

    /// Draws, and answers with the colour at which a point of the world is seen.
    Color Seen(Vec3 point)
    {
        display.Draw();
        const Vec3 pixel = camera->WorldToScreen(point);
        // Screen points count y from the bottom and picture rows count from the top: y 0 is row
        // 239.
        return display.Capture()->Pixel(int(pixel.x), Side - 1 - int(pixel.y));
    }

    Display display{{.size = {Side, Side}, .offscreen = true}};
    Ref<Camera> camera;
};

TEST_F(PictureTest, SolidTranslucentAndOverlayThingsStackUpAtEveryQuality)
{
    // The negative scale mirrors the cube, which reverses the winding of its triangles. The green
    // cube behind it lies on the same ray, at twice the distance.
    Cube({1, 1, 5}, Colors::Red).node->SetLocalScale({-1, 1, 1});
    Cube({2, 2, 10}, Colors::Green);
    Cube({-1, 1, 5}, Colors::Red);
    // On the ray to the red cube at (-1, 1, 5), at 0.6 of the way, so half blue over red gives 0.5
    // of each.
    Cube({-0.6f, 0.6f, 3}, Colors::Blue.WithAlpha(0.5f));
    Cube({0, -1, 4}, Colors::Red);
    // Hidden behind the red cube by depth, it can only be seen because the overlay camera alone
    // draws layer 9, on top of the finished picture.
    Cube({0, -2, 8}, Colors::Green).node->SetLayer(9);
    camera->layers = LayerMask::AllBut({9});
    Camera& overlay = NewNode("Overlay").Add<Camera>();
    overlay.overlay = true;
    overlay.layers = LayerMask::Of({9});

    for (int quality = 0; quality < Graphics::QualityLevels; ++quality)
    {
        Graphics::SetQuality(quality);
        EXPECT_EQ(Seen({1, 1, 5}), Colors::Red);
        EXPECT_NEAR(Seen({-1, 1, 5}).r, 0.5, 0.01);
        EXPECT_NEAR(Seen({-1, 1, 5}).b, 0.5, 0.01);
        EXPECT_EQ(Seen({0, -2, 8}), Colors::Green);
    }
}

TEST_F(PictureTest, CompilingAheadShowsNothingAndComesToAnEnd)
{
    Cube({0, 0, 5}, Colors::Red);
    engine::detail::Renderer renderer;
    renderer.CompileAhead();
    const auto callsOfFrame = [&] {
        // The counters add up over draws, so they start from zero for each frame.
        gl::Stats() = {};
        renderer.Draw({Side, Side});
        return gl::Stats().drawCalls;
    };

    const auto plainCalls = callsOfFrame();
    const TexturePtr plain = display.Capture();
    int frames = 0;
    // Frames that still compile make more calls than the plain one, yet must look the same. The
    // loop ends once the count falls back; 30 is the bound that keeps a renderer that never
    // finishes from hanging the test.
    for (; frames < 30 && callsOfFrame() > plainCalls; ++frames)
        EXPECT_TRUE(std::ranges::equal(display.Capture()->Pixels(), plain->Pixels()));
    EXPECT_TRUE(frames > 0 && frames < 30);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    // What comes into view later has its shaders ready, lit or not.
    NewNode("Lit").SetPosition({1, 0, 5}).Add<MeshRenderer>(Mesh::Cube(), Colors::White);
    const MaterialPtr sign = Material::Create({.texture = Texture::Create(2, 2, {.mipmaps = true}), .unlit = true});
    NewNode("Sign").SetPosition({-1, 0, 5}).Add<MeshRenderer>(Mesh::Cube(), sign);
    // From here the counter covers just the frame that first shows the two new materials.
    gl::Stats() = {};
    renderer.Draw({Side, Side});
    EXPECT_EQ(gl::Stats().programsCompiled, 0);
}

TEST_F(PictureTest, TheConsoleKeyIsLeftToATextField)
{
    Input::SetTyping(true);
    display.Deliver(KeyEvent{Key::Backquote, true});
    display.Deliver(TextEvent{"ё"});
    Step();
    // Both events are still there for the field; a console that had opened would have taken them.
    EXPECT_EQ(Input::Events().size(), 2u);
}

TEST_F(PictureTest, TheOpenConsoleDrawsOverTheTopOfThePicture)
{
    // Rows from the top: the console takes the upper part of the screen and leaves the rest to the game.
    const auto litPixels = [this](int firstRow, int endRow) {
        const TexturePtr picture = display.Capture();
        int lit = 0;
        for (int y = firstRow; y < endRow; ++y)
            for (int x = 0; x < Side; ++x)
                lit += picture->Pixel(x, y).b > 0.2f;
        // The background is black, so any pixel with noticeable blue belongs to the console.
        return lit;
    };
    display.Draw();
    EXPECT_EQ(litPixels(0, Side), 0);

    display.Deliver(KeyEvent{Key::Backquote, true});
    Step();
    display.Draw();
    // More lit pixels than one full row has, so a stray line would not pass.
    EXPECT_GT(litPixels(0, Side / 2), Side);
    EXPECT_EQ(litPixels(Side / 2, Side), 0);
}

TEST_F(PictureTest, EqualMeshesShareACallAndUnseenOnesCostNothing)
{
    for (int i = 0; i < 20; ++i)
    {
        // Every cube has its own material and colour, and still all twenty go into one call. Their
        // twins behind the camera and the disabled cube must add nothing.
        Cube({i * 0.1f, 0, 8}, Color{i / 20.0f, 0, 0});
        Cube({i * 0.1f, 0, -8}, Colors::White);
    }
    Cube({0, 0, 8}, Colors::White).SetEnabled(false);
    const DrawStats stats = display.Draw();
    EXPECT_EQ(stats.drawCalls, 1);
    EXPECT_EQ(stats.triangles, 20 * 12);

    Cube({0, 10, 50}, Colors::White).farMesh = Mesh::Quad();
    // At distance 50 the quad stands in for the cube: 240 triangles and 2 more.
    EXPECT_EQ(display.Draw().triangles, 20 * 12 + 2);
}

TEST_F(PictureTest, AtTheLowestQualityAFullFrameLeavesOutTheSmallestFarThings)
{
    // A far mesh of a thousand triangles, so that a hundred of them fill a frame.
    std::vector<Vertex> corners(3);
    corners[1].position = {1, 0, 0};
    corners[2].position = {0, 1, 0};
    std::vector<std::uint32_t> indices;
    // The same three corners a thousand times over, which costs triangles but no vertices.
    for (int i = 0; i < 3000; ++i)
        indices.push_back(std::uint32_t(i % 3));
    const auto heavy = std::make_shared<Mesh>(std::move(corners), std::move(indices));
    for (const float distance : {35.0f, 50.0f})
        for (int i = 0; i < 60; ++i)
        {
            // The farther ones stand between the nearer ones, not behind them.
            const Vec2 across = Vec2(i % 10 - 5, i / 10 - 3) * 3.0f + (distance > 40 ? 1.5f : 0);
            // Scaling by distance keeps the spacing on the screen equal for both groups, and the
            // shift of 1.5 is half that spacing.
            Cube({across * distance / 36.0f, distance}, Colors::White).farMesh = heavy;
        }
    // The nearest of all, which a frame filled from the wrong end would leave out first.
    const Vec3 nearest(0.3f, 0.3f, 35);

    Graphics::SetQuality(0);
    const int most = int(engine::detail::QualityLevel::Current().frameTriangles);
    const DrawStats low = display.Draw();
    EXPECT_LE(low.triangles, most);
    // The frame is filled to within one mesh of its limit, so nothing is left out needlessly.
    EXPECT_GT(low.triangles, most - 1000);
    // Each mesh drawn counts 1000 triangles, so 100,000 drawn would mean 20 of the 120 left out.
    EXPECT_EQ(low.meshesLeftOut, 120 - low.triangles / 1000);
    EXPECT_EQ(Seen(nearest), Colors::White);

    Graphics::SetQuality(1);
    const DrawStats high = display.Draw();
    EXPECT_EQ(high.triangles, 120'000);
    EXPECT_EQ(high.meshesLeftOut, 0);
}

TEST_F(PictureTest, AFrameCountsTheOneOffWorkItDid)
{
    Cube({0, 0, 8}, Colors::White);
    const DrawStats first = display.Draw();
    EXPECT_EQ(first.passes, 1);
    EXPECT_GE(first.meshesUploaded, 1);
    EXPECT_GE(first.programsCompiled, 1);

    const DrawStats second = display.Draw();
    EXPECT_EQ(second.meshesUploaded, 0);
    EXPECT_EQ(second.programsCompiled, 0);
    EXPECT_EQ(second.triangles, first.triangles);
}

TEST_F(PictureTest, AnOutlineSurroundsItsObjectWhileEnabled)
{
    Outline& outline = Cube({0, 0, 3}, Colors::Red).node->Add<Outline>();
    outline.color = Colors::Green;
    outline.width = 24;
    // The cube's front face lies at z 2.5 and ends at x 0.5, so 0.45 is on it and 0.54 just beside
    // it.
    const Vec3 justOutside(0.54f, 0, 2.5f);

    EXPECT_EQ(Seen({0.45f, 0, 2.5f}), Colors::Red);
    EXPECT_EQ(Seen(justOutside), Colors::Green);
    outline.SetEnabled(false);
    EXPECT_EQ(Seen(justOutside), Colors::Black);
}

TEST_F(PictureTest, APersonFollowsTheBonesAndShadesTheFloorAtEveryQuality)
{
    camera->node->SetPose({0, 1.2f, -3}, Euler(10, 0, 0));
    NewNode("Floor").SetLocalScale(40).Add<MeshRenderer>(Mesh::Plane(), Colors::White);
    Node& person = AddModel(NewNode("Person"), "models/people/regular1.glb");
    for (int quality = 0; quality < Graphics::QualityLevels; ++quality)
    {
        Graphics::SetQuality(quality);
        // The floor by the feet must be darker than the floor 1.4 to the side, by a margin that
        // rounding cannot produce.
        EXPECT_LT(Seen({0.25f, 0, -0.1f}).g, Seen({1.4f, 0, -0.1f}).g - 0.05f);
    }

    const Vec3 head = person.Require("Head").Position() + Vec3(0, 0.1f, 0);
    EXPECT_NE(Seen(head), Colors::Black);
    // `head` was computed before this move, so it still names the old place, which must now be
    // empty if the skin follows its bones.
    person.Require("Hips").SetPosition(person.Require("Hips").Position() + Axis::Right);
    EXPECT_EQ(Seen(head), Colors::Black);
    EXPECT_NE(Seen(head + Axis::Right), Colors::Black);
}

TEST_F(PictureTest, AtNightOnlyRoomsAndLampsAreBright)
{
    const Vec3 indoors(-3, 0, 8), street(0, 3, 8), underLamp(3, 0, 8);
    for (const Vec3& place : {indoors, street, underLamp})
        Cube(place, Colors::White).material->unlit = false;
    NewNode("Sun").Add<Light>(Light::Kind::Sun).intensity = -0.2f;
    NewNode("Night").Add<Atmosphere>().ambientIntensity = 0.05f;
    NewNode("Room").Add<LitRoom>(Bounds::Around(indoors, Vec3(2)));
    // The range of 3 reaches the cube under the lamp, whose face is 1.5 away, but not the street
    // cube, more than 3.7 away.
    NewNode("Lamp").SetPosition({3, 0, 6}).Add<Light>().range = 3;

    EXPECT_GT(Seen(indoors).g, 0.85f);
    EXPECT_GT(Seen(underLamp).g, 0.5f);
    EXPECT_LT(Seen(street).g, 0.25f);
}

TEST_F(PictureTest, TheSkyTakesItsMaterialsColoursAndFogFadesIntoIt)
{
    // With a background colour set, the sky would not be drawn.
    camera->background.reset();
    Atmosphere& atmosphere = NewNode("Sky").Add<Atmosphere>();
    atmosphere.sky->SetTexture("_MainTex", SkyColors{.horizon = Colors::Green}.ToTexture());
    atmosphere.fogStart = 5;
    atmosphere.fogEnd = 10;
    Cube({2, 0, 12}, Colors::Red);
    Step();

    EXPECT_EQ(Seen({0, -1, 5}), Colors::Green);
    EXPECT_GT(Seen({0, 2.5f, 5}).b, 0.5f);
    // The cube lies beyond `fogEnd`, so it has wholly taken the colour of the sky behind it, here
    // the horizon.
    EXPECT_EQ(Seen({2, 0, 12}), Colors::Green);
    atmosphere.fog = false;
    EXPECT_EQ(Seen({2, 0, 12}), Colors::Red);
}

TEST_F(PictureTest, ACameraDrawsUprightIntoItsTexture)
{
    // Looks straight down from far off to the side, where the main camera cannot see its red
    // plane.
    Camera& map = NewNode("Map").SetPose({100, 10, 0}, Euler(90, 0, 0)).Add<Camera>();
    map.orthographic = true;
    map.orthographicSize = 2;
    map.background = Colors::Blue;
    map.target = Texture::Create(64, 64);
    Cube({101, 0, 1}, Colors::Red).mesh = Mesh::Plane();
    NewNode("Monitor").SetPosition({0, 0, 2}).Add<MeshRenderer>(
        Mesh::Quad(), Material::Create({.texture = map.target, .unlit = true}));

    // The map shows 4 units from edge to edge, so 0.25 from the middle of the unit quad is 1 unit:
    // the plane's centre. A picture upside down would swap the two colours.
    EXPECT_EQ(Seen({0.25f, 0.25f, 2}), Colors::Red);
    EXPECT_EQ(Seen({0.25f, -0.25f, 2}), Colors::Blue);
}

TEST_F(PictureTest, ParticlesShowUntilTheLastOneHasDied)
{
    const Vec3 place(0, 0, 3);
    auto& effect = NewNode("Effect").SetPosition(place).Add<ParticleEffect>(ParticleStyle{.rate = 30, .size = 1});
    effect.Play();
    RunFor(2);
    effect.Stop();
    // Stopping ends the emission only; particles already in the air live out their time.
    EXPECT_EQ(Seen(place), Colors::White);
    RunFor(1.3);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_EQ(Seen(place), Colors::Black);
}

TEST_F(PictureTest, TheDisplayOutlivesARestart)
{
    Cube({0, 0, 3}, Colors::Red);
    display.Draw();
    Restart();
    // The fixture owns the display, so it survives, but neither camera nor cube does.
    EXPECT_EQ(display.Draw().drawCalls, 0);
    Stage();
    Cube({0, 0, 3}, Colors::Green);
    EXPECT_EQ(Seen({0, 0, 3}), Colors::Green);
}

}
