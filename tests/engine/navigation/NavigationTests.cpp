/*
 * Walks agents over a navigation mesh built from a yard with a wall and one doorway, and checks
 * their routes, their spacing and how they react to changes. The fixture places the wall and
 * builds the mesh; tests add agents and obstacles, set destinations and run simulated time until
 * paths are finished. Static blocks need a Rebuild to be seen, while obstacles and bystanders take
 * effect as they come, move and go.
 */
#include "engine/Yard.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavBystander.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavObstacle.h"

namespace
{

class NavigationTest : public YardTest
{
protected:
    /// A thin wall across the yard at z = 0, with a doorway of 1.2 m in the middle.
    NavigationTest()
    {
        // Each half is 40 m long and centred 20.6 m out, so it starts 0.6 m from the middle and
        // the two leave 1.2 m between them.
        for (const float side : {-1.0f, 1.0f})
            Block({side * 20.6f, 1.5f, 0}, {40, 3, 0.05f});
        // The lintel spans heights 2.2 to 3.0, which leaves 2.2 m of headroom in the doorway.
        Block({0, 2.6f, 0}, {2, 0.8f, 0.05f});
        mesh.area = Bounds::Around({}, Vec3(24));
        mesh.Rebuild();
    }

    static NavAgent& Agent(Vec3 position) { return NewNode("Agent").SetPosition(position).Add<NavAgent>(); }

    static Node& Obstacle(Vec3 position, Vec3 size)
    {
        Node& node = NewNode("Obstacle");
        // The collider is raised by half its height so that the node's position is the middle of
        // its base.
        node.Add<BoxCollider>(size, Vec3(0, size.y / 2, 0));
        node.Add<NavObstacle>();
        return node.SetPosition(position);
    }

    // The status travels inside the path, so a failed search also returns normally and callers
    // must look at status.
    static NavPath Path(Vec3 from, Vec3 to)
    {
        NavPath path;
        NavMesh::CalculatePath(from, to, path);
        return path;
    }

    /// Runs until all have arrived, and records how they walked.
    bool WalkAll(const std::vector<Ref<NavAgent>>& agents, double seconds)
    {
        return RunUntil(
            [&] {
                // The smallest distance between two different agents is kept in closest over the
                // whole run; an agent paired with itself is skipped, as its distance of 0 would
                // win.
                for (const auto& a : agents)
                    for (const auto& b : agents)
                        closest = a == b ? closest : std::min(closest, a->node->DistanceTo(*b->node));
                return std::ranges::none_of(agents, [](const auto& agent) { return agent->HasPath(); });
            },
            seconds);
    }

    NavMesh& mesh = yard.Add<NavMesh>();
    float closest = 100;
};

TEST_F(NavigationTest, AnAgentWalksThroughTheDoorAndOntoAPavement)
{
    // The block is centred on the ground, so only its upper half shows and the pavement is 0.12 m
    // high. The mesh was built before it existed, hence the second Rebuild.
    Block({0, 0, 8}, {30, 0.24f, 6});
    mesh.Rebuild();
    NavAgent& agent = Agent({-6, 0, -6});
    ASSERT_TRUE(agent.SetDestination({-6, 0, 7}));
    // Through the middle of the door the way is 8.5 + 9.2 = 17.7 m; cutting the near corner makes
    // it slightly shorter.
    EXPECT_NEAR(agent.RemainingDistance(), 17.5f, 0.5f);

    Vec3 before = agent.node->Position();
    ASSERT_TRUE(RunUntil(
        [&] {
            const Vec3 now = agent.node->Position();
            // exchange stores the new position and returns the old one. The limit also covers the
            // 0.12 m kerb, which must be climbed over several frames and not in one jump.
            EXPECT_LT(glm::distance(now, std::exchange(before, now)), 0.05f);
            EXPECT_FALSE(Physics::CheckSphere(now + Axis::Up, 0.2f));
            return !agent.HasPath();
        },
        9.7));
    EXPECT_NEAR_VEC(agent.node->Position(), Vec3(-6, 0.12f, 7), 0.015f);
    // The expected direction is that of the last leg, from the near side of the door to the goal.
    EXPECT_LT(AngleBetween(agent.node->Forward(), Vec3(-5.7f, 0, 6.7f)), 10);
    EXPECT_EQ(Path({-11, 0, -11}, {10, 0, -2}).corners.size(), 2u) << "open ground is crossed in a straight line";
}

TEST_F(NavigationTest, StoppingWarpingAndLeavingTheNodeToTheGame)
{
    NavAgent& agent = Agent({0, 0, -9});
    // The agent now moves only its own NextPosition, and the node stays at z = -9 for the game to
    // place.
    agent.updatePosition = false;
    agent.stoppingDistance = 1.25f;
    agent.isStopped = true;
    agent.SetDestination({0, 0, -2});
    RunFor(1);
    // A stopped agent still has its route, and the whole 7 m remain.
    EXPECT_NEAR(agent.RemainingDistance(), 7, 1e-3);

    agent.isStopped = false;
    RunFor(5);
    // Stopping 1.25 m before z = -2 means about -3.25, and the path is still held there.
    EXPECT_NEAR(agent.NextPosition().z, -3.15f, 0.1f);
    EXPECT_TRUE(agent.HasPath());
    EXPECT_EQ(agent.node->Position().z, -9);

    // A disabled agent refuses a destination but accepts a Warp; once enabled it stands on the
    // ground, at y = 0 instead of 0.3.
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.SetDestination({}));
    EXPECT_TRUE(agent.Warp({5, 0.3f, 5}));
    agent.SetEnabled(true);
    EXPECT_NEAR_VEC(agent.NextPosition(), Vec3(5, 0, 5), 1e-3f);
}

TEST_F(NavigationTest, DestinationsOffTheMeshOrWalledInMeanTheNearestReachablePoint)
{
    Obstacle({5, 0, -0.4f}, {2, 2, 0.7f});
    const NavPath toShelf = Path({0, 0, -5}, {5, 1.2f, -0.6f});
    EXPECT_EQ(toShelf.status, PathStatus::Complete);
    // The obstacle's near face is at -0.4 - 0.35 = -0.75, and the mesh keeps 0.3 m away from it,
    // which gives -1.05.
    EXPECT_NEAR_VEC(toShelf.corners.back(), Vec3(5, 0, -1.05f), 0.11f);

    // This fills the doorway from side to side, so the far half of the yard is cut off at once,
    // before any frame has run.
    Node& door = Obstacle({}, {1.2f, 2, 0.05f});
    NavAgent& agent = Agent({0, 0, -5});
    agent.SetDestination({-4, 0, 6});
    EXPECT_EQ(agent.Status(), PathStatus::Partial);
    ASSERT_TRUE(WalkAll({agent}, 5));
    EXPECT_NEAR_VEC(agent.node->Position(), Vec3(-4, 0, -0.35f), 0.11f);

    // The agent remembers where it was sent: once the door opens it goes on without a new
    // SetDestination.
    door.SetActive(false);
    RunFor(9);
    EXPECT_NEAR_VEC(agent.node->Position(), Vec3(-4, 0, 6), 0.02f);

    // The mesh begins at about z = -1.05, which is 0.45 m away: too far for a reach of 0.2 m and
    // near enough for 0.7 m.
    EXPECT_FALSE(NavMesh::NearestPoint({5, 0, -0.6f}, 0.2f));
    EXPECT_TRUE(NavMesh::NearestPoint({5, 0, -0.6f}, 0.7f));
    EXPECT_EQ(Path({90, 0, 0}, {}).status, PathStatus::Invalid);
}

TEST_F(NavigationTest, ObstaclesFollowTheirNodesAndLeaveAMetreWideAislePassable)
{
    Node& racks = NewNode("Racks");
    // The racks are 1 m wide with centres 2 m apart, so the aisle between them runs from x = -0.5
    // to 0.5.
    for (const float x : {-1.0f, 1.0f})
        racks.Child("Rack").SetPosition({x, 1, 0}).Add<NavObstacle>(Vec3(1, 2, 4));

    for (int i = 0; i < 12; ++i)
    {
        // Only the parent moves, and both racks must carry their holes along at a new offset and
        // angle each time.
        racks.SetPose({-3 + 0.53f * i, 0, 6 + 0.017f * i}, Euler(0, 15.0f * i, 0));
        RunFor(0.4);
        EXPECT_FALSE(NavMesh::NearestPoint(racks.ToWorld({1, 0, 0}), 0.5f)) << i;
        // Two corners are just the start and the end, so the way through the aisle is one straight
        // line.
        EXPECT_EQ(Path(racks.ToWorld({0, 0, -3}), racks.ToWorld({0, 0, 3})).corners.size(), 2u) << i;
    }
    // This was the centre of the left rack in the first round: -3 - 1 = -4.
    EXPECT_TRUE(NavMesh::NearestPoint({-4, 0, 6}, 0.01f)) << "the first hole has closed";
}

TEST_F(NavigationTest, AgentsPassEachOtherWithoutTouchingOrWavering)
{
    NavAgent& a = Agent({-5, 0, 5});
    NavAgent& b = Agent({5, 0, 5});
    a.SetDestination(b.node->Position());
    b.SetDestination(a.node->Position());
    // The first turn towards the goal is left out of the sum below.
    RunFor(0.6);

    float turned = 0;
    for (float yaw = a.node->Angles().y; a.RemainingDistance() > 0.1f && Time::Now() < 6; Step())
    {
        // Absolute changes are added up, so swaying left and back counts twice instead of
        // cancelling out.
        turned += std::abs(DeltaAngle(std::exchange(yaw, a.node->Angles().y), a.node->Angles().y));
        closest = std::min(closest, a.node->DistanceTo(*b.node));
    }
    // Shows that the loop ended because the agent arrived and not because time ran out.
    EXPECT_LT(Time::Now(), 6);
    EXPECT_GT(closest, 0.55f);
    EXPECT_LT(turned, 70);
}

TEST_F(NavigationTest, AQueueIsWalkedAroundAndNeverPushed)
{
    std::vector<Ref<NavAgent>> all;
    for (int i = -1; i <= 1; ++i)
        all.emplace_back(Agent({0.8f * i, 0, 6}));
    all.emplace_back(Agent({0, 0, 2}))->SetDestination({0, 0, 10});
    all.emplace_back(Agent({-7, 0, 6}))->SetDestination({5, 0, 6});
    ASSERT_TRUE(WalkAll(all, 9));
    EXPECT_NEAR_VEC(all[1]->node->Position(), Vec3(0, 0, 6), 1e-4f);
    // A gap in the queue is 0.8 m, so whoever passes through its middle comes within 0.4 m of both
    // neighbours.
    EXPECT_GT(closest, 0.35f);
}

TEST_F(NavigationTest, CrowdsGetThroughADoorwayBothWaysThoughSomebodyStandsInIt)
{
    std::vector<Ref<NavAgent>> all{Agent({})};
    for (int i = 0; i < 12; ++i)
    {
        // The integer division pairs the agents: 0 and 1 share x = -2.5, and 10 and 11 share x =
        // 2.5, one on each side of the wall. Each goes to the point opposite through the origin,
        // where the first agent stands.
        const Vec3 start(i / 2 - 2.5f, 0, i % 2 ? 4 : -4);
        all.emplace_back(Agent(start))->SetDestination(-start);
    }
    EXPECT_TRUE(WalkAll(all, 15));
    EXPECT_NEAR_VEC(all[0]->node->Position(), Vec3(0), 1e-4f);
}

TEST_F(NavigationTest, OnlyALongWaitLetsAnAgentThroughABystanderInADoorwayAndNeverThroughASolidOne)
{
    for (const bool isSolid : {false, true})
    {
        Node& stander = NewNode("Bystander");
        stander.Add<NavBystander>(0.5f).isSolid = isSolid;
        NavAgent& agent = Agent({0, 0, -4});
        agent.SetDestination({0, 0, 4});
        const float bodies = (agent.radius + 0.5f) * 0.75f;
        // Kept across the walks of one round, so the later check also covers the first four
        // seconds.
        float nearest = 100;
        const auto walk = [&](double seconds) {
            return RunUntil(
                [&] {
                    nearest = std::min(nearest, glm::distance(Flat(agent.node->Position()), Flat(stander.Position())));
                    return !agent.HasPath();
                },
                seconds);
        };
        EXPECT_FALSE(walk(4)) << "held up for a while by either";
        EXPECT_GT(nearest, bodies - 0.01f);
        // A bystander who is not solid is passed in the end, so walk returns true; a solid one
        // still blocks, so it returns false.
        EXPECT_NE(walk(6), isSolid);
        if (isSolid)
        {
            EXPECT_GT(nearest, bodies - 0.01f);
            stander.SetPosition({4, 0, -2});
            EXPECT_TRUE(walk(6)) << "on its way once the solid one steps aside";
        }
        // Both must be gone before the second round puts a new pair in the same places.
        stander.Destroy();
        agent.node->Destroy();
        Step();
    }
}

}
