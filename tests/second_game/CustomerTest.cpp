/*
 * Places the town's customers by warping their navigation agents, lets the game run for a while,
 * then measures gaps, speeds and statuses. The customers come from the manager's shared list and
 * are picked by index, so the town must be entered before they are used. Anything that should
 * already stand in the shop is saved before entering. The evening and morning checks are called
 * directly after setting the clock, so they don't depend on when the game would run them.
 */
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "second_game/TownTest.h"
#include "second_game/people/CivilianController.h"
#include "second_game/people/NPCManager.h"
#include "second_game/player/HeroPlayerScript.h"
#include "second_game/player/items/DoorScript.h"
#include "second_game/world/DayNightManager.h"

namespace Quendal
{

class CustomerTest : public TownTest
{
protected:
    static const auto& Customers() { return NPCManager::Instance().Civilians; }

    static float SmallestGap()
    {
        // With fewer than two customers this starting value is returned, which would pass for a
        // wide gap.
        float gap = 100;
        for (const auto& one : Customers())
            for (const auto& other : Customers())
                if (one != other)
                    gap = std::min(gap, one->node->DistanceTo(*other->node));
        return gap;
    }
};

TEST_F(CustomerTest, ThoseWhoComeOutOfOneDoorStepApart)
{
    Enter();
    // All three start on the same point, so the gap begins at 0 and only their stepping apart can
    // widen it.
    for (const int i : {0, 1, 2})
        Customers()[i]->agent->Warp({-1, 0, -11});
    RunFor(1.5);
    EXPECT_GT(SmallestGap(), 0.5f);
}

TEST_F(CustomerTest, ThoseWhoAreShutInWaitSideBySide)
{
    Enter();
    RunFor(1);
    Thing("Props").Require("ShopDoor").Require<DoorScript>().TryToOpen();
    for (const int i : {0, 1, 2})
    {
        Customers()[i]->agent->Warp({float(i), 0, -11});
        // All share one goal, so they press towards the same place and have to settle beside each
        // other.
        Customers()[i]->GoToHome(Thing("Props").Require("Bed"));
    }
    RunFor(20);
    for (const int i : {0, 1, 2})
    {
        EXPECT_EQ(Customers()[i]->agent->Velocity(), Vec3(0));
        // The remainder wraps the last one round to the first: 0 with 1, 1 with 2 and 2 with 0,
        // which covers all three pairs.
        EXPECT_GT(Customers()[i]->node->DistanceTo(*Customers()[(i + 1) % 3]->node), 0.5f);
    }
}

TEST_F(CustomerTest, ACrowdThatStandsStillMakesRoomForThePlayer)
{
    Enter();
    Stand({0, 0, -11}, {0, 1.6f, -13});
    const Vec3 player = Hero().node->Position();
    for (const int i : {0, 1, 2, 3})
    {
        // Puts them at 45, 135, 225 and 315 degrees, 0.63 m from the player. To pass, each must
        // end up more than 0.12 m further out although its agent is stopped.
        const float angle = glm::radians(90.0f * float(i) + 45);
        Customers()[i]->agent->Warp(player + Vec3(std::cos(angle), 0, std::sin(angle)) * 0.63f);
        Customers()[i]->agent->isStopped = true;
    }
    RunFor(0.5);
    for (const int i : {0, 1, 2, 3})
        EXPECT_GT(Customers()[i]->node->DistanceTo(*Hero().node), 0.75f) << i;
}

TEST_F(CustomerTest, ThoseWhoStandRoundThePlayerMakeWay)
{
    Enter();
    const Vec3 start{0, 0, -9};
    Stand(start, {5, 1.6f, -9});
    // Each stands still to talk, shoulder to shoulder with the next, as a queue may close round the player.
    for (const int i : {0, 1, 2})
    {
        // The player faces +x, so the customer at 0 degrees stands right in the way, 0.62 m ahead.
        // The other two stand behind on either side, about 1.07 m from their neighbours.
        const float angle = glm::radians(120.0f * float(i));
        Customers()[i]->agent->Warp(start + 0.62f * Vec3(std::cos(angle), 0, std::sin(angle)));
        Customers()[i]->SpeakwithHero();
    }
    Input::Push(KeyEvent{Key::W, true});
    RunFor(2);
    EXPECT_GT(Hero().node->Position().x, start.x + 1);
}

TEST_F(CustomerTest, TheEveningCheckSendsHomeThoseWithNothingAndTheMorningOneComesAfterEightSharp)
{
    Enter();
    CivilianController& carrying = *Customers().at(0);
    // A null entry is enough to make the basket count as not empty. No frame runs before it is
    // cleared at the end, so nothing gets to use it as an item.
    carrying.myBasket.push_back(nullptr);
    NPCManager& manager = NPCManager::Instance();
    const auto isOut = [&](const CivilianController& customer) {
        return customer.currentStatus != Status::isGoingHome;
    };

    // The clock counts seconds from midnight, so this is ten seconds past 20:00.
    DayNight().time = 20 * 3600 + 10;
    manager.CheckTimeAndDecide();
    EXPECT_TRUE(manager.SendEveryoneToHome);
    EXPECT_TRUE(isOut(carrying));
    EXPECT_FALSE(isOut(*Customers().at(1)));

    // At 8:00 sharp nobody comes out; the next check after it brings them.
    for (const auto& [seconds, isMorning] : {std::pair{8 * 3600.0f, false}, {8 * 3600.0f + 10, true}})
    {
        DayNight().time = seconds;
        manager.CheckTimeAndDecide();
        // At 28800 s the order to stay home still stands; at 28810 s it is lifted. The order of
        // the two cases matters, since the first relies on the evening check before it.
        EXPECT_EQ(manager.SendEveryoneToHome, !isMorning) << seconds;
        EXPECT_EQ(isOut(*Customers().at(1)), isMorning) << seconds;
        EXPECT_EQ(Customers().at(1)->node->IsActive(), true) << seconds;
    }
    carrying.myBasket.clear();
}

class WalkingRoundTest : public CustomerTest, public testing::WithParamInterface<const char*>
{
};

TEST_P(WalkingRoundTest, ACustomerWalksRoundWhatIsPlacedInTheWay)
{
    // Across the shop, with the piece in the middle of the way.
    const Vec3 from{-0.8f, 0, -11.6f}, middle{1.1f, 0, -11.6f}, to{3, 0, -11.6f};
    // Saved before entering, so that the town is built with the piece already in place.
    SavePlaced(GetParam(), middle);
    Enter();
    const Node& piece = Thing("Shop").Require(GetParam());
    Node& goal = Scenes::Active().Root().Child("Goal").SetPosition(to);
    CivilianController& customer = *Customers()[0];
    customer.agent->Warp(from);
    customer.GoToHome(goal);

    int framesInside = 0;
    // Allows eight seconds at 60 frames a second, and stops early once the customer is switched
    // off, which is how arrival shows.
    for (int frame = 0; frame < 60 * 8 && customer.node->IsActive(); ++frame)
    {
        RunFor(1.0 / 60);
        // Probes a 5 cm ball 0.3 m above the feet in each frame. Only colliders that belong to the
        // piece are counted, so touching a wall or the floor does no harm.
        for (const Ref<Collider>& hit :
             Physics::OverlapSphere(customer.node->Position() + Vec3(0, 0.3f, 0), 0.05f,
                                    LayerMask::Of({Layers::Default}), Physics::Triggers::Ignore))
            framesInside += hit->node->IsInside(piece);
    }
    EXPECT_EQ(framesInside, 0);
    // A customer who never set off would also spend no frame inside the piece, so arrival is
    // required as well.
    EXPECT_FALSE(customer.node->IsActive()) << "it reached the far side";
}

INSTANTIATE_TEST_SUITE_P(Pieces, WalkingRoundTest, testing::Values("Wooden Shelf", "Cash Register", "Armchair"),
                         [](const auto& info) {
                             std::string name = info.param;
                             // GoogleTest doesn't allow spaces in test names, so "Wooden Shelf"
                             // becomes "WoodenShelf".
                             std::erase(name, ' ');
                             return name;
                         });

}
