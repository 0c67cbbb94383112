/*
 * Covers the life outside the store: passers-by and cars, the way-point graph they move on, the
 * drunkard and the guard who goes after him. The graph cases build small graphs of their own with
 * known links, so that paths can be compared point by point. The drunkard cases open the store
 * first and then play out knocks on a time line, where the length of each run decides whether he
 * is lying, getting up or on his feet.
 */
#include "characters/TradeTest.h"
#include "characters/avatars/CharacterAvatar.h"
#include "characters/cars/CityCars.h"
#include "characters/further_roles/NPCSecurityGuard.h"
#include "characters/motion/NavMeshAgentController.h"
#include "characters/street/NPCPatroleController.h"
#include "characters/street/NpcDrunkardController.h"
#include "characters/way_points/AILocationWayPoints.h"
#include "economy/day/OpenCloseModule.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/debug/Gizmos.h"
#include "floor/interaction/GrabRagdoll.h"
#include "scenes/people/CharacterTemplates.h"

namespace
{

class Street : public TradeTest
{
protected:
    using Type = AIPoint::WayPointType;

    // Opens the store and gives the controller 20 seconds to bring out a drunkard, who is then
    // found below its node.
    static Ref<NPCStateMachine> OpenForADrunkard()
    {
        Service<OpenCloseModule>().SwitchOpenState();
        RunFor(20);
        return NpcDrunkardController::Instance().node->GetInTree<NPCStateMachine>();
    }
};

TEST_F(Street, KeepsItsPassersByAndCarsGoing)
{
    const Node& walkers = *Find<NPCPatroleController>().node;
    const int count = walkers.ChildCount();
    const Ref<Node> first = walkers.ChildAt(0);
    EXPECT_EQ(first->name, "NPC 1");
    RunFor(60);
    // The first walker is gone but their number is the same, so somebody has taken his place.
    EXPECT_FALSE(first);
    EXPECT_EQ(walkers.ChildCount(), count);

    const auto cars = Scenes::FindAll<AICar>();
    ASSERT_EQ(cars.size(), 7u);
    const Vec3 before = cars[0]->node->Position();
    RunFor(0.2);
    // One metre in 0.2 seconds: cars go at about 5 m per second.
    EXPECT_NEAR(glm::distance(before, cars[0]->node->Position()), 1, 0.1);
}

TEST_F(Street, APasserByWithoutAWayIsNotReplaced)
{
    // Without links no path starts at the ends of the street. Those already walking finish their
    // way, and the number falls to zero.
    for (const auto& end : AILocationWayPoints::Instance().GetWayPoints(Type::StartEndCharacters))
        end->ConnectorPoints.clear();
    const Node& walkers = *Find<NPCPatroleController>().node;
    EXPECT_TRUE(RunUntil([&] { return walkers.ChildCount() == 0; }, 60));
    EXPECT_TRUE(WasLogged("No path found from"));
}

TEST_F(Street, PathsAreShortestAndAvoidPointsThatAreOff)
{
    Node& graph = NewNode("Graph");
    AILocationWayPoints::Points p;
    for (int i = 0; i < 5; ++i)
        p.push_back(graph.Child("Point").SetPosition({float(i), 0, 40}).Add<AIPoint>());
    // Two ways lead from point 0 to point 4: by 3, with two links, and by 1 and 2, with three.
    // Each link is written in one direction and made two-way below.
    p[0]->ConnectorPoints = {p[1], p[3]};
    p[1]->ConnectorPoints = {p[2]};
    p[4]->ConnectorPoints = {p[2], p[3]};
    for (const Ref<AIPoint>& point : p)
        point->MakeLinksTwoWay();

    auto& wayPoints = AILocationWayPoints::Instance();
    // A path to the point itself is that single point, not an empty path.
    EXPECT_TRUE((wayPoints.FindPath(*p[0], *p[0]) == std::vector{p[0]}));
    EXPECT_TRUE((wayPoints.FindPath(*p[0], *p[4]) == std::vector{p[0], p[3], p[4]}));
    // Turning off point 3 leaves the longer way; turning off point 1 as well leaves none.
    p[3]->node->SetActive(false);
    EXPECT_TRUE((wayPoints.FindPath(*p[0], *p[4]) == std::vector{p[0], p[1], p[2], p[4]}));
    p[1]->node->SetActive(false);
    EXPECT_TRUE(wayPoints.FindPath(*p[0], *p[4]).empty());
    EXPECT_TRUE(WasLogged("No path found from Point to Point"));
    EXPECT_THROW(wayPoints.GetRandomPoint(Type::None), InvalidOperation);

    // Of two points, the other one is always the end, whichever is the start.
    p[1]->node->SetActive(true);
    p[3]->node->SetActive(true);
    wayPoints.WayPoints[Type::Market] = {p[0], p[4]};
    // The finish is drawn at random, so one draw could be right by chance. Ten make it likely that
    // a finish equal to the start would show.
    for (int draw = 0; draw < 10; ++draw)
    {
        EXPECT_TRUE((wayPoints.GetPathFromStartToRandomFinish(Type::Market, p[4]) == std::vector{p[4], p[3], p[0]}));
        const auto either = wayPoints.GetPathFromStartToRandomFinish(Type::Market);
        EXPECT_TRUE(either.size() == 3 && either.front() != either.back());
    }

    Gizmos::SetShown(true);
    const auto& lines = Gizmos::Collect();
    // Matches one direction only: the way back from point 1 is a line with its ends exchanged and
    // is not counted.
    const auto isLink = [&](const Gizmos::Segment& line) {
        return line.from == p[0]->Position() && line.to == p[1]->Position() && line.color == p[0]->connectorColor;
    };
    EXPECT_EQ(std::ranges::count_if(lines, isLink), 1) << "its links are drawn among the gizmos";
}

TEST_F(Street, CarsDriveToFirstLinksAndArriveOnAnyLevel)
{
    Node& graph = NewNode("Route");
    const auto point = [&](Vec3 position) -> AIPoint& {
        return graph.Child("Point").SetPosition(position).Add<AIPoint>();
    };
    // The first link is 3 m below its point, 0.4 m aside: reached at once. The last one leads to itself.
    AIPoint &start = point({0, 3, 0}), &below = point({0.4f, 0, 0}), &last = point({0.4f, 0, 20});
    start.ConnectorPoints = {below, last};
    below.ConnectorPoints = {last, start};
    last.ConnectorPoints = {last, below};
    const Template car{"TestCar", [](Node& car) {
                           car.Child("Red");
                           car.Child("Blue");
                           car.Add<AICar>().carSkins = car.Children();
                       }};
    auto& driver = Instantiate<AICar>(car);
    driver.Init(start);
    // The template has two skins, and starting the car must leave exactly one of them showing.
    EXPECT_EQ(std::ranges::count_if(driver.carSkins, [](const Ref<Node>& skin) { return skin->IsActive(); }), 1);

    RunFor(1);
    EXPECT_GT(driver.node->Position().z, 4) << "on the way to the last point";
    // At about 5 m per second along the 20 m slope, one second lowers it from 3 m to roughly 2.3
    // m. Going to the point below first would have brought it down to 0.
    EXPECT_GT(driver.node->Position().y, 2) << "not down to the one below first";
    RunFor(10);
    // Compared on the floor plan, since arrival does not depend on height.
    EXPECT_LT(glm::distance(Flat(driver.node->Position()), Flat(last.Position())), 0.5f);
    const Vec3 parked = driver.node->Position();
    RunFor(2);
    EXPECT_LT(glm::distance(driver.node->Position(), parked), 0.2f) << "it stays on the point that leads to itself";
}

TEST_F(Street, TheDrunkardLeavesOnlyAfterStandingUp)
{
    const auto drunkard = OpenForADrunkard();
    RunFor(60);
    int standUps = 0;
    RagdollController& ragdoll = RagdollOf(drunkard);
    ragdoll.OnStandUpCompleated.Subscribe(drunkard, [&standUps] { ++standUps; });

    ragdoll.OnAttack();
    RunFor(2);
    ragdoll.OnAttack(); // While he lies: his time on the ground counts from the first blow.
    RunFor(1.5);
    EXPECT_FALSE(ragdoll.ragdollEnabled);
    ragdoll.OnAttack(); // While he is getting up.
    // The third blow starts his time on the ground anew: he is not up 4.2 seconds after it, but is
    // within 4.7, and he has stood up once for three blows.
    RunFor(4.2);
    EXPECT_EQ(standUps, 0);
    RunFor(0.5);
    EXPECT_EQ(standUps, 1);
    EXPECT_TRUE(RunUntil([&] { return !drunkard; }, 60));
}

TEST_F(Street, TheGuardGoesForTheNextDrunkardWhenHisManHasGone)
{
    const auto drunkard = OpenForADrunkard();
    Ref<AIPoint> start;
    // Picks the market point farthest from the drunkard, so that the guard is still walking when
    // his man disappears.
    for (const Ref<AIPoint>& point : AILocationWayPoints::Instance().GetWayPoints(Type::Market))
        if (!start || point->node->DistanceTo(*drunkard->node) > start->node->DistanceTo(*drunkard->node))
            start = point;
    auto& guard = InstantiateCharacter(CharacterTemplate(AvatarType::SecurityGuard), NewNode("Staff"), "Guard",
                                       start->Position());
    guard.Init(std::make_shared<NPCSecurityGuard>(guard, guard.CharacterAvatar().Animator(), *start));
    RunFor(0.5);
    ASSERT_GT(guard.node->DistanceTo(*drunkard->node), 2) << "he is still on his way";
    drunkard->node->Destroy();
    RunFor(3);

    NpcDrunkardController::Instance().SpawnNpc();
    // The first drunkard has been destroyed, so the one found here is the new one.
    const auto next = NpcDrunkardController::Instance().node->GetInTree<NPCStateMachine>();
    const Ref<Node> walker = guard.node;
    EXPECT_TRUE(RunUntil([&] { return walker->DistanceTo(*next->node) < 1.5f; }, 90));
}

TEST_F(Street, ACarriedBodyStaysLimpAndOneThrownOutOfTheWorldComesBack)
{
    const auto drunkard = OpenForADrunkard();
    RagdollController& ragdoll = RagdollOf(drunkard);
    GrabRagdoll hands;
    EXPECT_FALSE(hands.TryGrab(nullptr));
    ragdoll.OnAttack();
    hands.TryGrab(ragdoll);
    // Far longer than a body left alone stays limp, which is under 3.5 seconds in the case of the
    // three blows, so being held must stop that clock.
    RunFor(10);
    EXPECT_TRUE(ragdoll.ragdollEnabled);

    hands.Release(true);
    ragdoll.MainRigidbody().SetVelocity({0, 400, 400});
    // Thrown up and away at great speed, he must be back on his feet in the usual time, with his
    // agent on and his body beside his own node.
    RunFor(4.7);
    EXPECT_TRUE(drunkard->NavMeshAgentController().Agent->IsEnabled());
    EXPECT_LT(ragdoll.MainRigidbody().node->DistanceTo(*drunkard->node), 1.2f);
    EXPECT_TRUE(RunUntil([&] { return !drunkard; }, 60));
}

}
