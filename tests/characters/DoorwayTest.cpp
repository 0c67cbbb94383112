#include "app/refs/PlayerRef.h"
#include "characters/TradeTest.h"
#include "characters/customers/AddBasketProductsState.h"
#include "economy/day/OpenCloseModule.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawnSurfaces.h"

namespace
{

/// The store's door is 2.6 m wide, in the front wall at z = 0; the street lies at z < 0.
class Doorway : public TradeTest
{
protected:
    static Node& Body() { return *Service<PlayerRef>().Value().node; }
    static const Camera& View() { return *Camera::Main(); }

    /// A face nearer to the eye than this could be cut open by the near plane.
    static float FaceRoom() { return drawn::NearPlaneReach(View()) + 0.25f; }

    /// Runs for that long, with the walk key held or not, and gives the nearest the customer's head came to the eye.
    static float Meet(const Ref<NPCStateMachine>& customer, bool walks, double seconds)
    {
        if (walks)
            Input::Push(KeyEvent{Key::W, true});
        float nearest = std::numeric_limits<float>::infinity();
        for (long frame = std::lround(seconds / FrameSeconds); frame > 0 && customer; --frame)
        {
            Step();
            if (customer)
                nearest = std::min(nearest,
                                   glm::distance(customer->node->Require("Head").Position(), View().node->Position()));
        }
        if (walks)
            Input::Push(KeyEvent{Key::W, false});
        Step();
        return nearest;
    }

    /// In the street, heading for the door.
    static bool IsBeforeTheDoor(const Node& node)
    {
        return std::abs(node.Position().x) < 1 && node.Position().z > -2.8f && node.Position().z < -1;
    }
    static bool IsOutside(const Node& node) { return node.Position().z < -0.5f; }
    static bool IsInside(const Node& node) { return node.Position().z > 0.5f; }
};

/// The player walks straight at a customer who comes in or goes out, or stands in the middle of the doorway; each
/// gets through, and the customer's face never comes near the eye.
TEST_F(Doorway, TheCustomerAndThePlayerGetPastEachOther)
{
    struct Meeting
    {
        const char* what;
        bool comesIn;
        /// Where the player stands, and whether it walks through the door or stays.
        Vec3 from;
        bool walks;
    };
    const Meeting meetings[] = {
        {"coming in, the player going out", true, {0, 0, 3}, true},
        {"coming in, the player going out beside the middle", true, {0.5f, 0, 3}, true},
        {"going out, the player coming in", false, {0, 0, -2.5f}, true},
        {"going out, the player coming in beside the middle", false, {-0.5f, 0, -2.5f}, true},
        {"coming in past the player in the doorway", true, {0, 0, 0}, false},
        {"going out past the player in the doorway", false, {0, 0, 0}, false},
    };
    for (const Meeting& meeting : meetings)
    {
        SCOPED_TRACE(meeting.what);
        AddRack(1);
        const Vec3 towardsTheOtherSide = meeting.from + Vec3(0, 0, meeting.from.z > 0 ? -5 : 5);
        StandPlayer(meeting.from,
                    meeting.walks ? towardsTheOtherSide : meeting.from + Vec3(0, 0, meeting.comesIn ? -5 : 5));
        const auto customer = SendCustomer(1);
        if (meeting.comesIn)
            ASSERT_TRUE(RunUntil([&] { return IsBeforeTheDoor(*customer->node); }, 40));
        else
        {
            Sell();
            ASSERT_TRUE(RunUntil([&] { return customer->node->Position().z < 1.3f; }, 20));
        }
        const float nearest = Meet(customer, meeting.walks, 4);
        EXPECT_GT(nearest, FaceRoom());
        if (meeting.walks)
            EXPECT_TRUE(meeting.from.z > 0 ? IsOutside(Body()) : IsInside(Body())) << "the player did not get through";
        if (meeting.comesIn)
            EXPECT_TRUE(RunUntilIn<AddBasketProductsState>(customer, 20)) << "the customer did not get in";
        else
            EXPECT_TRUE(!customer || RunUntil([&] { return !customer || IsOutside(*customer->node); }, 20))
                << "the customer did not get out";
        RecordProperty(meeting.what, fmt::format("{:.2f} m from the eye", nearest));
        if (meeting.comesIn)
            Sell();
        RunUntil([] { return Find<NPCClientsController>().Clients().empty(); }, 40);
        for (const Ref<RackGroup>& rack : Service<RacksModule>().GetSceneRackGroups())
            rack->node->Destroy();
        Step();
    }
}

/// The player walks into the customer who pays at the counter, and into the last of a full queue.
TEST_F(Doorway, NoWalkIntoTheQueueBringsAFaceToTheEye)
{
    NPCClientConfiguration::Instance().TakeProducts = {{1, 2}};
    AddRack(12);
    Service<OpenCloseModule>().SwitchOpenState();
    ASSERT_TRUE(RunUntil([] { return Queue().FreePlacesInQueueCount() == 0; }, 120));
    RunFor(10);
    const auto& queued = Queue().NpcGetOrderStates;
    for (const int place : {0, Queue().PointsCount() - 1})
    {
        const Vec3 spot = Queue().points[place]->Position();
        StandPlayer(spot + Vec3(0, 0, 2), spot);
        const auto& clients = Find<NPCClientsController>().Clients();
        const auto customer = *std::ranges::min_element(
            clients, {}, [&](const auto& client) { return glm::distance(client->node->Position(), spot); });
        const float nearest = Meet(customer, true, 3);
        EXPECT_GT(nearest, FaceRoom()) << "place " << place;
        RecordProperty(fmt::format("place {}", place), fmt::format("{:.2f} m from the eye", nearest));
    }
    EXPECT_EQ(queued.Count(), Queue().PointsCount()) << "somebody left the queue";
}

}
