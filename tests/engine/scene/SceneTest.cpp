/*
 * Follows nodes and behaviours through their lives by having a `Probe` write every hook it
 * receives into a shared trace, which the tests compare as text. A probe can also run an action
 * inside a chosen hook, to show that destroying, disabling or throwing there leaves others intact.
 * Destruction takes effect during `Step`, not at the call, so the checks depend on where the steps
 * stand. Further tests cover poses, layers, scene loading and what a restart resets.
 */
#include "engine/EngineTest.h"
#include "engine/scene/Scenes.h"

namespace
{

// Belongs to the run, so `Restart` empties it too.
RunLocal<std::string> trace;

std::string TakeTrace()
{
    return std::exchange(*trace, "");
}

struct Probe : Behaviour, Singleton<Probe>
{
    // Writes the trace before acting, so the hook is on record even when the action throws. An
    // empty `actsIn` matches no hook, and `act` may then be null.
    void Note(std::string_view hook)
    {
        *trace += fmt::format("{0}.{1} ", node->name, hook);
        if (hook == actsIn)
            act(*this);
    }

    void OnCreate() override
    {
        BecomeInstance();
        Note("create");
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    std::string actsIn;
    std::function<void(Probe&)> act;
};

Probe& MakeProbe(std::string name, std::string actsIn = "", std::function<void(Probe&)> act = nullptr)
{
    // The action is set inside the building function because `OnCreate` and `OnEnable` run as soon
    // as that function returns; set afterwards, it would miss both.
    return Instantiate<Probe>({name, [&](Node& node) {
                                   Probe& probe = node.Add<Probe>();
                                   probe.actsIn = actsIn;
                                   probe.act = act;
                               }});
}

using SceneTest = EngineTest;

TEST_F(SceneTest, HooksFollowTheLifeOfATree)
{
    const Ref<Node> a = Instantiate({"a", [](Node& node) {
                                         node.Add<Probe>();
                                         node.Child("b").SetActive(false).Add<Probe>();
                                         EXPECT_EQ(*trace, "");
                                     }});
    // Nothing is heard from b, because an inactive node gets no hooks until it is first activated.
    EXPECT_EQ(TakeTrace(), "a.create a.enable ");
    Step();
    EXPECT_EQ(TakeTrace(), "a.start a.update a.late ");

    const Ref<Probe> b = a->Require("b").SetActive(true).Get<Probe>();
    a->Require<Probe>().SetEnabled(false);
    a->Destroy();
    // Destroyed with its parent, b still lives until the step ends and even gets its first start
    // and update.
    EXPECT_TRUE(b);
    Step();
    // a was disabled by hand before, so its destruction does not report a second disable.
    EXPECT_EQ(TakeTrace(), "b.create b.enable a.disable b.start b.update b.late a.destroy b.disable b.destroy ");
    EXPECT_FALSE(a);
    EXPECT_THROW(b->IsEnabled(), InvalidOperation);
}

TEST_F(SceneTest, AnyHookMayDestroySwitchOffOrThrowWithoutHarmingOthers)
{
    const std::function<void(Probe&)> acts[] = {
        [](Probe& probe) { probe.node->Destroy(); },
        [](Probe& probe) { probe.Remove(); },
        [](Probe& probe) { probe.node->SetActive(false); },
        [](Probe& probe) { probe.node->Child("late").Add<Probe>(); },
        [this](Probe&) {
            // Tells the fixture to expect one more uncaught exception; without it the throw would
            // count against the test.
            ++expectedUncaught;
            throw InvalidOperation("broken");
        },
    };
    Log::SetPrintedLevel(Log::Level::Silent);
    const Ref<Probe> bystander = MakeProbe("bystander");
    Step();
    // Taken once the bystander has settled, so that any object an actor leaves behind shows as a
    // difference.
    const std::size_t objectsBefore = Object::LiveCount();
    for (const auto& act : acts)
        for (const char* hook : {"create", "enable", "start", "update", "late", "disable", "destroy"})
        {
            const Ref<Node> node = MakeProbe("actor", hook, act).node;
            Step(2);
            // Actors that survived are destroyed here, which is also what brings their disable and
            // destroy hooks about.
            if (node)
                node->Destroy();
            // Emptied so that the bystander's update found below must come from the last step,
            // after the actor's end.
            TakeTrace();
            Step();
            EXPECT_NE(trace->find("bystander.update"), std::string::npos);
            EXPECT_EQ(Object::LiveCount(), objectsBefore) << hook;
        }
}

TEST_F(SceneTest, AChildMovedAwayByADestructionHookLivesOn)
{
    // The hook runs before the children are destroyed, so a child moved to no parent in it
    // escapes.
    Node& holder =
        *MakeProbe("holder", "destroy", [](Probe& probe) { probe.node->ChildAt(0).SetParent(nullptr); }).node;
    const Ref<Probe> held = holder.Child("held").Add<Probe>();
    holder.Destroy();
    Step();
    EXPECT_TRUE(held && held->IsRunning());
}

TEST_F(SceneTest, PosesComposeAndSurviveReparenting)
{
    Node& parent = NewNode("parent").SetPosition({1, 0, 0}).SetAngles({0, 90, 0}).SetLocalScale(2);
    Node& child = parent.Child("child").SetLocalPosition({0, 0, 1});
    // The child's offset (0, 0, 1) is doubled by the scale, turned to +x by the quarter turn and
    // added to the parent's (1, 0, 0).
    EXPECT_NEAR_VEC(child.Position(), Vec3(3, 0, 0), 1e-5f);

    child.SetParent(nullptr);
    EXPECT_NEAR_VEC(child.LocalPosition(), Vec3(3, 0, 0), 1e-5f);
    // Leaving the parent keeps the pose in the world, so the parent's scale passes into the
    // child's own.
    EXPECT_NEAR_VEC(child.LocalScale(), Vec3(2), 1e-5f);

    child.SetAngles({30, -45, 10});
    EXPECT_LT(child.Forward().y, 0) << "positive pitch looks down";
    // Angles are read back from 0 to 360, so -45 returns as 315.
    EXPECT_NEAR_VEC(child.Angles(), Vec3(30, 315, 10), 1e-3f);
    // A node under its own descendant would form a loop.
    EXPECT_THROW(parent.SetParent(parent.Child("inner")), InvalidOperation);
}

TEST_F(SceneTest, ALayerIsOneOfTheThirtyTwoBitsOfAMask)
{
    Node& node = NewNode("node").SetLayer(5);
    for (const Layer layer : {-1, 32, 40})
        EXPECT_THROW(node.SetLayer(layer), InvalidOperation) << layer;
    // A refused layer leaves the former one in place.
    EXPECT_EQ(node.GetLayer(), 5);
    for (const Layer layer : {0, 31})
        EXPECT_TRUE(LayerMask::Of({layer}).Has(node.SetLayer(layer).GetLayer())) << layer;
}

TEST_F(SceneTest, ScenesLoadSinglyAdditivelyOrHeld)
{
    for (const std::string name : {"One", "Two", "Three"})
        Scenes::Register(name, [name](Node& root) { root.Child(name + "Object"); });
    Scenes::Load("One");
    Scenes::Load("Two", LoadMode::Additive);
    Step();
    EXPECT_EQ(Scenes::Active().Name(), "One");
    const Ref<Node> kept = Scenes::FindNode("TwoObject"), lost = NewNode("Lost");
    // Its scene is unloaded by the next single load, and only this call saves the node.
    Scenes::KeepAcrossLoads(*kept);

    const auto load = Scenes::Load("Three");
    load->holdsActivation = true;
    Step(3);
    // While activation is held, the old scene stays whole however many steps pass.
    EXPECT_TRUE(lost && !load->isDone);
    load->holdsActivation = false;
    Step();
    EXPECT_TRUE(kept && !lost && load->isDone);
    EXPECT_EQ(Scenes::Loaded().size(), 1u);
    EXPECT_EQ(Scenes::Load("Four"), nullptr);
}

TEST_F(SceneTest, TwoRunsShareNothing)
{
    const std::size_t objectsBefore = Object::LiveCount();
    // Drawn first in the run, to be compared with the first draw after the restart.
    const float firstDraw = Random::Value();
    const Ref<Probe> probe = MakeProbe("probe");
    Scenes::Register("One", [](Node&) {});
    Time::SetScale(0);
    Step();

    Restart();
    EXPECT_EQ(Object::LiveCount(), objectsBefore);
    EXPECT_FALSE(probe || Probe::FindInstance() || Scenes::IsRegistered("One"));
    EXPECT_EQ(*trace, "");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Random::Value(), firstDraw);
}

}
