/*
 * Measures a whole store frame, a navigation mesh rebuild, and the switching of one obstacle. All
 * three share the same town, and the obstacle and store cases add racks to it. Each benchmark
 * creates its Application first, because the nodes that follow live in it. The store runs for a
 * while before it is timed, whereas the navigation cases time the change together with the query
 * that follows it.
 */
#include "MeasureFrames.h"
#include "engine/Engine.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TriggerSensor.h"
#include "engine/scene/Application.h"

namespace
{

constexpr int RackCount = 30;

// The range spans the racks, whose centres lie at x -8 to 7 and z -4 to 4, so paths have to lead
// around them.
Vec3 SomewhereInside()
{
    return {Random::Between(-9.0f, 9.0f), 0, Random::Between(-6.0f, 6.0f)};
}

struct Shopper : Behaviour
{
    void OnUpdate() override
    {
        // Picks a new goal as soon as the path is gone, so shoppers keep asking for paths
        // throughout the run.
        if (NavAgent& agent = node->Require<NavAgent>(); !agent.HasPath())
            agent.SetDestination(SomewhereInside());
    }
};

/// Walks in circles and looks ahead, as the player does.
struct Stroller : Behaviour
{
    void OnUpdate() override
    {
        // A fixed turn per frame, not scaled by time: 360 frames make a full circle.
        node->Rotate({0, 1, 0});
        benchmark::DoNotOptimize(Physics::Raycast({node->Position(), node->Forward()}));
    }

    void OnPhysicsStep() override { node->Require<RigidBody>().AddForce(node->Forward() * 30.0f); }
};

/// 70 metres of ground, ringed by houses.
NavMesh& Town()
{
    Node& town = NewNode("Town");
    // The box is 1 thick and centred at -0.5, so its top, the floor, lies at y = 0.
    town.Add<BoxCollider>(Vec3(70, 1, 70), Vec3(0, -0.5f, 0));
    // Gives 24 houses. Every node stays at the centre and its collider sits 26 ahead, so the yaw
    // alone spreads them into a ring.
    for (int yaw = 0; yaw < 360; yaw += 15)
        town.Child("House").SetAngles({0, yaw, 0}).Add<BoxCollider>(Vec3(5, 6, 8), Vec3(0, 3, 26));
    return town.Add<NavMesh>();
}

Node& Rack(int index, int products)
{
    // Six racks to a row. Index 7 gives x = 1 * 3 - 8 = -5 and z = 1 * 2 - 4 = -2.
    Node& rack = NewNode("Rack").SetPosition({index % 6 * 3 - 8, 0, index / 6 * 2 - 4});
    rack.Add<BoxCollider>(Vec3(2, 2, 0.6f), Vec3(0, 1, 0));
    rack.Add<NavObstacle>();
    // Seventeen products to a shelf, with shelves 0.4 apart: product 20 is the fourth on the
    // second shelf, at x = -0.57, y = 0.4.
    for (int i = 0; i < products; ++i)
        rack.Child("Product").SetLocalPosition({i % 17 * 0.11f - 0.9f, i / 17 * 0.4f, 0}).Add<BoxCollider>(Vec3(0.1f));
    return rack;
}

/// A frame of a store with this many shelved products, 40 boxes on the floor, 20 shoppers, a zone and a player.
void StoreFrame(benchmark::State& state)
{
    Application application({.dataFolder = std::filesystem::temp_directory_path()});
    Town();
    // The division drops any remainder, so the argument should be a multiple of 30; 2010 gives 67
    // products per rack.
    for (int i = 0; i < RackCount; ++i)
        Rack(i, int(state.range()) / RackCount);
    for (int i = 0; i < 40; ++i)
    {
        // Ten stacks of four. Boxes are 0.35 high but 0.4 apart, so they start without touching
        // and drop into place.
        Node& box = NewNode("Box").SetPosition({i / 4 - 5, 0.2f + i % 4 * 0.4f, 12});
        box.Add<BoxCollider>(Vec3(0.6f, 0.35f, 0.4f));
        box.Add<RigidBody>();
    }
    for (int i = 0; i < 20; ++i)
    {
        Node& shopper = NewNode("Shopper").SetPosition(SomewhereInside());
        shopper.Add<CapsuleCollider>(0.3f, 1.8f, Vec3(0, 0.9f, 0));
        shopper.Add<NavAgent>();
        shopper.Add<Shopper>();
    }

    Node& zone = NewNode("Zone");
    zone.Add<BoxCollider>(Vec3(20, 8, 14)).SetTrigger(true);
    zone.Add<TriggerSensor>();

    Node& player = NewNode("Player").SetPosition({0, 0.9f, -8});
    player.Add<CapsuleCollider>(0.3f, 1.8f);
    player.Add<Stroller>();
    RigidBody& body = player.Add<RigidBody>();
    body.freezeRotation = true;
    body.drag = 10;

    // Ten simulated seconds let the stacks settle and the shoppers spread out before timing
    // starts.
    for (int i = 0; i < 600; ++i)
        application.Step(1.0 / 60);
    MeasureFrames(state);
}

void NavMeshBuild(benchmark::State& state)
{
    Application application({.dataFolder = std::filesystem::temp_directory_path()});
    NavMesh& mesh = Town();
    for (auto _ : state)
    {
        mesh.Rebuild();
        // The query is timed as well, so work put off until the mesh is next used would still be
        // counted.
        benchmark::DoNotOptimize(NavMesh::NearestPoint({}, 1));
    }
}

void NavObstacleSwitch(benchmark::State& state)
{
    Application application({.dataFolder = std::filesystem::temp_directory_path()});
    Town();
    Node& rack = Rack(0, 0);
    // Queries once beforehand so that a first build, if one is still due, falls outside the loop.
    NavMesh::NearestPoint({}, 1);
    for (auto _ : state)
    {
        // Iterations alternate between removing the rack and putting it back, so the result
        // averages both directions.
        rack.SetActive(!rack.IsActive());
        benchmark::DoNotOptimize(NavMesh::NearestPoint({}, 1));
    }
}

// Zero products leaves the racks bare, so the difference between the two runs is the cost of the
// shelved products.
BENCHMARK(StoreFrame)->Arg(0)->Arg(2010)->Unit(benchmark::kMicrosecond);
BENCHMARK(NavMeshBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(NavObstacleSwitch)->Unit(benchmark::kMillisecond);

}
