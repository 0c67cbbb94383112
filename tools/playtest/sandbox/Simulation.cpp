/*
 * Tries physics, navigation and ragdolls in three separate acts, each on a fresh lawn whose
 * surface lies at height zero. Small behaviours attached to the figures turn simulated key presses
 * into a push, a dropped obstacle or a fall, so input is tested along the way. Each act then waits
 * for the simulation to reach a state and checks positions or event counts against the sizes of
 * its blocks.
 */
#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/TriggerSensor.h"
#include "engine/render/AddModel.h"
#include "engine/render/Camera.h"
#include "playtest/sandbox/Sandbox.h"

namespace playtest::sandbox
{
namespace
{

const Color Grass{0.55f, 0.75f, 0.45f};
const Color Wood{0.8f, 0.6f, 0.35f};
const Color Sky{0.45f, 0.7f, 0.95f};

/// Pushes its body along x while D is held.
class KeyWalker final : public Behaviour
{
    void OnPhysicsStep() override
    {
        if (Input::IsHeld(Key::D))
            node->Require<RigidBody>().AddForce(Axis::Right * 40.0f);
    }
};

/// Calls an action when the space key goes down.
class OnSpace final : public Behaviour
{
public:
    explicit OnSpace(std::function<void()> action) : _action(std::move(action)) {}

private:
    void OnUpdate() override
    {
        // This is true only when the key goes down, so holding it does not repeat the action.
        if (Input::WasPressed(Key::Space))
            _action();
    }

    std::function<void()> _action;
};

Node& Block(std::string name, Vec3 center, Vec3 size, Color color)
{
    // The size becomes the node's scale, which mesh and collider share. The position is the
    // centre: the lawn, 0.2 thick and centred at -0.1, has its top at 0.
    Node& block = NewNode(std::move(name)).SetPosition(center).SetLocalScale(size);
    block.Add<MeshRenderer>(Mesh::Cube(), color);
    block.Add<BoxCollider>();
    return block;
}

Node& Person(Vec3 position)
{
    // The yaw of 90 degrees turns the figure towards positive x, the way it travels in the first
    // two acts. The model sits on a child, leaving this node for colliders, bodies and agents.
    Node& person = NewNode("Person").SetPose(position, Euler(0, 90, 0));
    AddModel(person.Child("Figure"), "models/people/regular1.glb");
    return person;
}

/// Begins a run on a lawn, seen from the side, and returns the lawn.
Node& StartOnLawn(Playtest& test)
{
    test.Start([] {});
    NewNode("Camera").SetPose({0, 3.5f, -6.5f}, Euler(25, 0, 0)).Add<Camera>();
    return Block("Lawn", {0, -0.1f, 0}, {24, 0.2f, 24}, Grass);
}

}

void PushCrateThroughTrigger(Playtest& test)
{
    StartOnLawn(test);
    Node& walker = Person({-4, 0, 0});
    walker.Add<CapsuleCollider>(0.3f, 1.7f, Vec3(0, 0.85f, 0));
    walker.Add<KeyWalker>();
    RigidBody& body = walker.Add<RigidBody>();
    // Without this the capsule could tip over as it pushes.
    body.freezeRotation = true;
    // Drag makes the speed level off under the steady force, and stops the walker once D is
    // released.
    body.drag = 10;

    // The crate is 0.6 high, so its underside starts between 0.1 and 0.5 above the lawn and it
    // drops a little differently with each seed.
    Node& crate = Block("Crate", {-2, test.random.Between(0.4f, 0.8f), 0}, {0.8f, 0.6f, 1.2f}, Wood);
    crate.Add<RigidBody>();

    // The zone is centred on the surface and rises only 0.02 above it, enough to overlap a crate
    // that slides along the ground. As a trigger it does not block the way.
    Node& zone = Block("Zone", {0, 0, 0}, {1, 0.04f, 4}, Sky);
    zone.Require<Collider>().SetTrigger(true);
    int enters = 0;
    int stays = 0;
    int exits = 0;
    // The handlers write to the counters above, so they must not outlive them. The scope is
    // declared later and is therefore destroyed first.
    Scope counting;
    const auto count = [&](const Event<Collider>& event, int& counter) {
        // The walker crosses the zone too, so only contacts with the crate add one.
        event.Subscribe(counting, [&](const Collider& other) { counter += other.node == Ref(crate); });
    };
    auto& sensor = zone.Add<TriggerSensor>();
    count(sensor.OnEnter, enters);
    count(sensor.OnStay, stays);
    count(sensor.OnExit, exits);

    Hands hands(test);
    hands.Hold(Key::D);
    test.Until("the crate enters the trigger", [&] { return enters > 0; });
    test.Shot("crate-in-trigger");
    test.Until("the crate leaves the trigger", [&] { return exits > 0; });
    hands.Release(Key::D);
    test.Until("the crate comes to rest", [&] { return crate.Require<RigidBody>().IsSleeping(); });
    test.Expect(enters == 1 && exits == 1 && stays > 10, "one passage, not {} enters, {} stays and {} exits", enters,
                stays, exits);
    // The zone ends at x 0.5 and the crate reaches 0.4 to either side of its centre, so beyond 0.9
    // it has cleared the zone.
    test.Expect(crate.Position().x > 0.9f, "the crate lies beyond the trigger");
    test.Say("A body pushed a crate through a trigger");
}

void WalkRoundObstacle(Playtest& test)
{
    StartOnLawn(test).Add<NavMesh>();
    const Vec3 goal(4.5f, 0, 0);
    Node& walker = Person({-4.5f, 0, 0});
    NavAgent& agent = walker.Add<NavAgent>();
    agent.SetDestination(goal);

    // It starts inactive so that the first path is straight. Once active it spans z -1.1 to 1.9
    // across the walker's line at z 0, and falls from 0.7 above the lawn.
    Node& obstacle = Block("Obstacle", {1, 1.2f, 0.4f}, {1, 1, 3}, Wood).SetActive(false);
    obstacle.Add<RigidBody>();
    obstacle.Add<NavObstacle>();
    walker.Add<OnSpace>([&obstacle] { obstacle.SetActive(true); });

    test.Wait(0.5);
    // The only corner left on a straight way is the goal itself.
    test.Expect(agent.Corners().size() == 1, "the way is straight at first");
    Hands(test).Press(Key::Space);

    const auto walkUntil = [&](std::string_view what, const std::function<bool()>& condition) {
        test.Until(what, [&] {
            // The check runs each time the condition is polled, not just at the end. The sphere's
            // lowest point is 0.3 above the lawn, so the ground does not count as a hit.
            test.Expect(!Physics::CheckSphere(walker.Position() + Vec3(0, 0.5f, 0), 0.2f), "the agent keeps clear");
            return condition();
        });
    };
    // The obstacle's centre is at x 1, so the picture catches the agent halfway past it.
    walkUntil("the agent is beside the obstacle", [&] { return walker.Position().x > 1; });
    test.Shot("agent-round-obstacle");
    walkUntil("the agent arrives", [&] { return glm::distance(walker.Position(), goal) < 0.05f; });
    test.Say("An agent went round an obstacle dropped in its way");
}

void DropRagdoll(Playtest& test)
{
    StartOnLawn(test);
    Camera::Main()->node->SetPosition({0, 2, -3.2f});
    Node& person = Person({1.5f, 0, 0}).SetLocalScale(1.15f);
    RigidBody& hips = BuildRagdoll(person);
    person.Add<OnSpace>([&] {
        SetRagdollLimp(person, true);
        // The impulse throws the hips up and towards negative x, back across the view from the
        // start at 1.5, with a random push sideways so that falls differ.
        hips.AddImpulse({-140, 50, Random::Between(-20.0f, 20.0f)});
    });

    test.Step();
    Hands(test).Press(Key::Space);
    test.Wait(0.3);
    test.Shot("ragdoll-falling");
    test.Until("the ragdoll comes to rest", [&] { return hips.IsSleeping(); });
    test.Shot("ragdoll-at-rest");
    const float head = person.Require("Head").Position().y;
    // A height above 0 shows that the head has not sunk through the lawn, and one below 0.45 that
    // the body is not left sitting or standing.
    test.Expect(head > 0 && head < 0.45f, "the head lies on the ground, not at {} m", head);
    test.Say("A ragdoll fell and came to rest");
}

}
