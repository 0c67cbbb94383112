/*
 * Checks that a trigger reports bodies as they enter, stay and leave, however the overlap begins
 * or ends. Listen writes each event as a sign and a name into one shared string; Heard runs the
 * simulation, then returns and clears that string, so each expectation covers only what happened
 * since the last one.
 */
#include "engine/Yard.h"
#include "engine/physics/CharacterCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TriggerSensor.h"

namespace
{

class TriggerTest : public YardTest
{
protected:
    TriggerTest() { zone.Add<BoxCollider>(Vec3(2)).SetTrigger(true); }

    TriggerSensor& Listen(Node& node)
    {
        auto& sensor = node.Add<TriggerSensor>();
        sensor.OnEnter.Subscribe(node, [this](const Collider& other) { _heard += "+" + other.node->name; });
        sensor.OnExit.Subscribe(node, [this](const Collider& other) { _heard += "-" + other.node->name; });
        return sensor;
    }

    std::string Heard(double seconds = 0.1)
    {
        RunFor(seconds);
        return std::exchange(_heard, "");
    }

    Node& zone = NewNode("Zone").SetPosition({0, 3, 0});

private:
    std::string _heard;
};

TEST_F(TriggerTest, ABodyFallsThrough)
{
    int stays = 0;
    Listen(zone).OnStay.Subscribe(zone, [&] { ++stays; });
    Block({0, 5, 0}, Vec3(0.2f)).Add<RigidBody>();
    EXPECT_EQ(Heard(2), "+Block-Block");
    // The block touches the zone after falling 0.9 m and leaves it after 3.1 m, at about 0.43 and
    // 0.80 s; at 0.02 s per step that is some 18 steps.
    EXPECT_NEAR(stays, 18, 1);
}

TEST_F(TriggerTest, EveryEnterGetsItsExit)
{
    Listen(zone);
    Node& block = Block({0, 3, 0}, Vec3(1));
    EXPECT_EQ(Heard(), "+Block");

    // Each switch ends the overlap with false and restores it with true, so the next one starts
    // from the same state.
    const std::function<void(bool)> switches[] = {
        [&](bool in) { block.SetPosition({in ? 0 : 5, 3, 0}); },
        [&](bool in) { zone.SetPosition({in ? 0 : 5, 3, 0}); },
        [&](bool in) { block.SetActive(in); },
        [&](bool in) { zone.SetActive(in); },
        [&](bool in) { zone.Require<Collider>().SetTrigger(in); },
    };
    for (const auto& set : switches)
    {
        set(false);
        EXPECT_EQ(Heard(), "-Block");
        set(true);
        EXPECT_EQ(Heard(), "+Block");
    }
    block.Destroy();
    EXPECT_EQ(Heard(), "-Block");
}

TEST_F(TriggerTest, AWalkerNoticesZonesButNotWallsOrItself)
{
    Node& walker = NewNode("Walker").SetPosition({0, 3, -3});
    auto& character = walker.Add<CharacterCollider>(0.3f, 1.8f);
    walker.Add<RigidBody>().SetKinematic(true);
    walker.Child("Reach").Add<SphereCollider>(0.2f).SetTrigger(true);
    // This solid block overlaps the walker from the start and must stay unreported, like the
    // walker's own trigger.
    Block({0.3f, 3, -3}, Vec3(0.1f));
    Listen(walker);
    EXPECT_EQ(Heard(), "");

    // The move ends in the middle of the zone, and the next one ends 2 m beyond its far side.
    character.Move({0, 0, 3});
    EXPECT_EQ(Heard(), "+Zone");
    character.Move({0, 0, 3});
    EXPECT_EQ(Heard(), "-Zone");
}

TEST_F(TriggerTest, AHandlerMayDestroyBothSides)
{
    zone.Add<TriggerSensor>().OnEnter.Subscribe(zone, [this](const Collider& other) {
        other.node->Destroy();
        zone.SetActive(false).Destroy();
    });
    const Ref<Node> first = Block({0, 3, 0}, Vec3(1));
    // A second body overlaps the zone too, so its event may still be due when the handler has
    // removed the zone.
    Block({0, 3, 0}, Vec3(1)).Add<RigidBody>();
    RunFor(0.2);
    EXPECT_FALSE(first);
}

}
