/*
 * Checks the toolbox helpers one group at a time: plain functions at their limits, layers and
 * materials on nodes, fades and scaling over time, and the reference types. The timed tests set
 * the time scale to tell helpers that run on real time from those that run on game time. Tests of
 * deferred effects call Step() before they look at the result.
 */
#include "app/audio/AudioExtensions.h"
#include "app/config/ProjectConfig.h"
#include "app/extensions/AnimationFrame.h"
#include "app/extensions/BehaviourExtensions.h"
#include "app/extensions/CanvasGroupExtensions.h"
#include "app/extensions/Colors.h"
#include "app/extensions/DegreesMath.h"
#include "app/extensions/LayerExtensions.h"
#include "app/extensions/ObjectConverterExtensions.h"
#include "app/extensions/RandomExtensions.h"
#include "app/extensions/RendererExtensions.h"
#include "app/extensions/StringExtensions.h"
#include "app/extensions/TransformExtensions.h"
#include "app/extensions/Vector3Extensions.h"
#include "app/refs/SceneLoaderRef.h"
#include "app/scene_groups/AutoCameraCreator.h"
#include "app/scene_groups/ButtonLoadSceneGroup.h"
#include "app/services/ProgressDataCreator.h"
#include "app/timer/DemoTimeBar.h"
#include "app/values/ComponentReference.h"
#include "app/values/Range.h"
#include "app/values/RangedFloat.h"
#include "app/values/StringArraySO.h"
#include "engine/EngineTest.h"

// The small types and extension functions. Some are included only so that the build compiles them.
namespace
{

using Toolbox = EngineTest;

TEST_F(Toolbox, PlainFunctionsAtTheirEdges)
{
    // Only the named component is replaced, and an explicit 0 counts as given.
    EXPECT_EQ(Vector3Extensions::With({1, 2, 3}, {.y = 0}), Vec3(1, 0, 3));
    // Takes off a single turn: 800 - 360 = 440, which is still above 360.
    EXPECT_EQ(DegreesMath::Clamp(800), 440);
    // The range reaches 35 to either side of 350. The upper end, 385, wraps to 25, so the first
    // bound can be larger than the second.
    EXPECT_EQ(DegreesMath::GetRangeOfDegrees(350, 7), Vec2(315, 25));
    EXPECT_EQ(StringExtensions::GetFirstWord(" two words "), "two");
    // With a single word the text comes back as it was, spaces included.
    EXPECT_EQ(StringExtensions::GetFirstWord(" one "), " one ");
    // 256 is 1 << 8, hence layer 8. An empty mask has no layer and gives -1.
    EXPECT_EQ(LayerExtensions::LayerMaskToLayer({256}), 8);
    EXPECT_EQ(LayerExtensions::LayerMaskToLayer({0}), -1);
    EXPECT_FLOAT_EQ(AudioExtensions::ToLogarithmicVolume(-1), -80);
    PositiveRange range{{-2, -5}};
    range.Validate();
    EXPECT_EQ(Json::From(range).Dump(), R"({"min":0,"max":0})");
}

TEST_F(Toolbox, TheLayerOfAMaskGoesToEverythingBelowTheNode)
{
    Node& top = NewNode("Top");
    Node& grandchild = top.Child("Child").Child("Grandchild");
    LayerExtensions::ChangeAllChildLayerMask(top, {256});
    EXPECT_EQ(top.GetLayer(), Layers::Default);
    EXPECT_EQ(grandchild.GetLayer(), 8);
    EXPECT_THROW(LayerExtensions::ChangeAllChildLayerMask(top, {0}), InvalidOperation) << "layer -1 is no layer";
    // The rejected mask has changed nothing below the node.
    EXPECT_EQ(grandchild.GetLayer(), 8);
}

TEST_F(Toolbox, MaterialsComeBackAfterAPreview)
{
    using namespace RendererExtensions;
    const Renderers renderers{NewNode("A").Add<MeshRenderer>(nullptr, Colors::Red),
                              NewNode("B").Add<MeshRenderer>(nullptr, Colors::Blue)};
    const auto own = GetMaterials(renderers);
    // One material serves both renderers, whereas the list put back below holds one for each.
    SetMaterials(renderers, {Material::Create({.color = Colors::Green})});
    EXPECT_EQ(GetMaterialsColor(renderers), (std::vector{Colors::Green, Colors::Green}));
    SetMaterials(renderers, own);
    EXPECT_EQ(GetMaterialsColor(renderers), (std::vector{Colors::Red, Colors::Blue}));

    // A colour that differs from none only by rounding counts as none, and the tint stops at the target.
    SetColorLerp(renderers, Colors::Green, {Color{1e-6f, 0, 0, 0}, Colors::Blue}, 2, "Ignored");
    // The first renderer keeps its red. For the second the factor 2 counts as 1, so blue ends
    // exactly at green.
    EXPECT_EQ(GetMaterialsColor(renderers), (std::vector{Colors::Red, Colors::Green}));
}

TEST_F(Toolbox, SameMaterialsAreToldByTheirFirstWord)
{
    const auto named = [](std::string name) { return Material::Create({.name = std::move(name)}); };
    EXPECT_TRUE(Materials::IsSame(*named("Wood (Instance)"), *named("Wood")));
    EXPECT_FALSE(Materials::IsSame(*named("Wood"), *named("Steel")));
    // The message holds a real tab first and then the two characters /t, and both must match.
    EXPECT_TRUE(WasLogged("Wood \t Wood /t isSame = True"));
    EXPECT_TRUE(WasLogged("Wood \t Steel /t isSame = False"));
}

TEST_F(Toolbox, AFadeRunsDuringAPause)
{
    auto& group = NewNode("Group").Add<CanvasGroup>();
    group.node->SetActive(false);
    Time::SetScale(0);
    Step();
    // The 2 acts as a speed: 0.25 s takes the alpha from 1 to 0.5, and the fade is over after 0.5
    // s, within the 0.55 s run here. Game time stands still throughout.
    CanvasGroupExtensions::FadeAndOut(group, 2);
    RunFor(0.25);
    EXPECT_NEAR(group.alpha, 0.5, 0.05);
    RunFor(0.3);
    EXPECT_FALSE(group.node->IsActive());
}

TEST_F(Toolbox, AScaleGrowsOnGameTimeWhileItsRunnerIsOn)
{
    Node& grown = NewNode("Grown").SetLocalScale({1, 2, 1});
    auto& runner = NewNode("Runner").Add<CanvasGroup>();
    // Multiplies the present scale by 3 within 1 s, so y goes from 2 to 6 and stands at 4 halfway.
    TransformExtensions::ScaleLerpTo(runner, grown, 3, 1);
    RunFor(0.5);
    EXPECT_NEAR(grown.LocalScale().y, 4, 0.1f);
    Time::SetScale(0);
    RunFor(1);
    EXPECT_NEAR(grown.LocalScale().y, 4, 0.1f);
    Time::SetScale(1);
    RunFor(1);
    EXPECT_EQ(grown.LocalScale(), Vec3(3, 6, 3));

    TransformExtensions::ScaleLerpTo(runner, grown, 2, 1);
    RunFor(0.5);
    runner.node->SetActive(false);
    Step();
    const Vec3 halfway = grown.LocalScale();
    runner.node->SetActive(true);
    RunFor(1);
    // Switching the runner off ends the growth for good; switching it on again does not resume it.
    EXPECT_EQ(grown.LocalScale(), halfway);
}

TEST_F(Toolbox, TheDemoRunsOneTimerAfterAnother)
{
    Ref<Image> filler;
    NewNode("Demo").Build([&](Node& node) {
        auto& bar = node.Add<TimeBar>();
        filler = bar.filler = node.Add<Image>();
        node.Add<DemoTimeBar>().bar = bar;
    });
    ASSERT_TRUE(RunUntil([&] { return filler->FillAmount() == 0; }));
    EXPECT_FALSE(WasLogged("Timer is Over!"));
    // The empty bar shows a frame before the message. The same step also starts the next timer, so
    // the bar is nearly full again.
    Step();
    EXPECT_TRUE(WasLogged("Timer is Over!"));
    EXPECT_GT(filler->FillAmount(), 0.9f);
}

TEST_F(Toolbox, AComponentReferenceYieldsTheBehaviour)
{
    Templates::Register("eye", {"Eye", [](Node& node) { node.Add<AutoCameraCreator>(); }});
    ComponentReference<AutoCameraCreator> reference("eye");
    // Loading yields the component of the template itself, which does not run; only an instance
    // does.
    EXPECT_FALSE(reference.LoadAssetAsync().Result()->IsRunning());
    const auto made = reference.InstantiateAsync({1, 2, 3}, NoRotation);
    EXPECT_EQ(Camera::Main()->node->Position(), Vec3(1, 2, 3));
    reference.ReleaseInstance(made);
    // The instance is gone after the next frame, and the reference in the finished task then reads
    // as empty.
    Step();
    EXPECT_FALSE(made.Result());
}

TEST_F(Toolbox, AHolderKeepsItsFirstObject)
{
    struct NodeRef : BaseRef<Node>
    {
        NodeRef() : BaseRef("Node") {}
    } holder;
    // Reading before a value is set throws instead of giving null.
    EXPECT_THROW(holder.Value(), InvalidOperation);
    holder.SetValue(NewNode("A"));
    holder.SetValue(NewNode("B"));
    EXPECT_EQ(holder.Value().name, "A");
    EXPECT_TRUE(WasLogged("The Node has already been initialized"));
}

}
