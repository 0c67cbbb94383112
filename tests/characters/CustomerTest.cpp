/*
 * Drives shoppers through whole visits in a simulated store and compares the money, stock and
 * states that result. A test typically stocks racks with AddRack, sends a customer who wants a
 * given number of units, advances time until a state or condition is reached, and lets Sell ring
 * up the sale. The till starts at 1000 and one unit brings 6, so expected totals are cumulative
 * within a test. Knocks, moved racks, walls and boxes are put in at chosen moments between those
 * steps, which makes the order of calls and the short runs between them part of each case.
 */
#include "app/refs/PlayerRef.h"
#include "characters/TradeTest.h"
#include "characters/avatars/CharacterAvatar.h"
#include "characters/avatars/NpcIndicator.h"
#include "characters/customers/AddBasketProductsState.h"
#include "characters/customers/NoProductState.h"
#include "characters/states/GoAwayAndDestroySelfState.h"
#include "characters/way_points/AILocationWayPoints.h"
#include "economy/day/CounterModule.h"
#include "economy/day/OpenCloseModule.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavObstacle.h"
#include "floor/delivery/DeliveryModule.h"
#include "floor/placement/ObjectPlaceable.h"
#include "floor/player/Player.h"
#include "floor/racks/InteractableStash.h"

using Customers = TradeTest;

TEST_F(Customers, TakeWhatThereIsPayAndLeave)
{
    AddRack(2);
    const auto customer = SendCustomer(3);
    Sell();
    // Three units were wanted but the rack held two, so the sale is 2 times 6 and the till goes
    // from 1000 to 1012.
    EXPECT_EQ(Money(), 1012);
    EXPECT_EQ(Service<CounterModule>().InDayCounter.HappyClients, 1);
    EXPECT_EQ(Service<CounterModule>().InDayCounter.IncomeMoney, 12);
    // The reference turns false once the customer's object is destroyed, so this waits until she
    // has really gone and not merely started to leave.
    EXPECT_TRUE(RunUntil([&] { return !customer; }, 40));
    EXPECT_TRUE(Find<NPCClientsController>().Clients().empty());
}

TEST_F(Customers, ComeOnlyWhileOpenAndWithinTheQueuesRoom)
{
    // Held by reference, so each later size check sees the controller's current list.
    const auto& living = Find<NPCClientsController>().Clients();
    RunFor(11);
    EXPECT_EQ(living.size(), 0u);

    Service<OpenCloseModule>().SwitchOpenState();
    RunFor(16);
    EXPECT_EQ(living.size(), 1u) << "without stock, one at a time";

    NPCClientConfiguration::Instance().TakeProducts = {{1, 2}};
    AddRack(12);
    float nearest = 1e9f;
    // The condition never becomes true: it is used to sample distances at every check for the full
    // 70 seconds, and the result of the run is ignored on purpose.
    RunUntil(
        [&] {
            for (const auto& a : living)
                for (const auto& b : living)
                    if (a != b)
                        nearest = std::min(nearest, a->node->DistanceTo(*b->node));
            return false;
        },
        70);
    EXPECT_EQ(living.size(), 6u);
    EXPECT_EQ(Queue().FreePlacesInQueueCount(), 0);
    EXPECT_GT(nearest, 0.35f) << "two stood inside each other";
}

TEST_F(Customers, StopComingOnceACheckFails)
{
    Service<OpenCloseModule>().SwitchOpenState();
    // Takes the queue away from the counter but keeps it, so that it can be put back below.
    const Ref<NPCOrderQueue> queue = std::exchange(Counter().NpcOrderQueue, {});
    RunFor(6); // The check fails once, and with it the checking.
    expectedUncaught = 1;

    // With the queue restored and stock on the rack, nothing but the stopped checking can keep
    // customers away during the next 20 seconds.
    Counter().NpcOrderQueue = queue;
    AddRack(3);
    RunFor(20);
    EXPECT_TRUE(Find<NPCClientsController>().Clients().empty());
}

TEST_F(Customers, WalkRoundThePlayer)
{
    Node& player = *Service<PlayerRef>().Value().node;
    // The player's own height is kept, so the move is along the floor only. The spot is 0.8 m
    // inside the door, right on the way in.
    const Vec3 behindTheDoor{0, player.Position().y, 0.8f};
    player.SetPosition(behindTheDoor);
    AddRack(1);
    ASSERT_TRUE(RunUntilIn<PayProductsState>(SendCustomer(1)));
    // Reaching the till is not enough: she must have gone round the player and not pushed it
    // aside.
    EXPECT_NEAR_VEC(player.Position(), behindTheDoor, 0.05f);
}

TEST_F(Customers, WaitAMinuteForStock)
{
    const auto patient = SendCustomer(1);
    ASSERT_TRUE(RunUntilIn<NoProductState>(patient));
    RunFor(15);
    EXPECT_TRUE(patient->CharacterAvatar().CharacterContainer().NpcIndicator->indicator->IsActive());
    AddRack(1);
    ASSERT_TRUE(RunUntilIn<PayProductsState>(patient));

    // The single unit of the rack went to the first customer, so this one finds the shelf empty
    // again.
    const auto unlucky = SendCustomer(1);
    ASSERT_TRUE(RunUntilIn<NoProductState>(unlucky));
    // The two runs add up: after 59 seconds she must still be waiting, and within 10 more she must
    // give up, which puts her leaving between 59 and 69 seconds.
    EXPECT_FALSE(RunUntilIn<GoAwayAndDestroySelfState>(unlucky, 59));
    EXPECT_TRUE(RunUntilIn<GoAwayAndDestroySelfState>(unlucky, 10));
}

TEST_F(Customers, FollowAMovedRackAndGetOverASoldOne)
{
    RackGroup& first = AddRack(5);
    RackGroup& second = AddRack(5, {-5, 0, 8});
    const auto customer = SendCustomer(2);
    const BasketProducts& basket = *customer->node->GetInTree<BasketProducts>(Search::All);
    ASSERT_TRUE(RunUntilIn<AddBasketProductsState>(customer));
    RunFor(0.5);
    // Moved half a second after she entered the taking state, so the place she set out for is no
    // longer the right one.
    first.node->SetPosition({3, 0, 9});
    ASSERT_TRUE(RunUntil([&] { return basket.Count() == 1; }, 20));
    // The second rack is about 8 m from here, so being this near shows that the unit came from the
    // moved rack.
    EXPECT_LT(customer->node->DistanceTo(*first.node), 1.5f);

    first.node->Destroy();
    Sell();
    EXPECT_EQ(Money(), 1012);
    // One unit came from the first rack before it was destroyed and the other from this one: 5
    // less 1 leaves 4, and both are paid for.
    EXPECT_EQ(second.InteractableStashes.front()->GetCountProductInStash(), 4);
}

TEST_F(Customers, PayOnceWhenTheQueueIsKnockedOver)
{
    AddRack(8);
    int lists = 0;
    // Counts how often a list of products is handed to the counter. A knocked-over customer who
    // unloaded again from the start would raise it once too often.
    Counter().AddProducts.Subscribe(&Counter(), [&lists] { ++lists; });
    const auto first = SendCustomer(4);
    ASSERT_TRUE(RunUntilIn<PayProductsState>(first));
    const BasketProducts& basket = *first->node->GetInTree<BasketProducts>(Search::All);
    // She bought four, so two left in the basket means that half of them are already out.
    ASSERT_TRUE(RunUntil([&] { return basket.Count() == 2; }, 20));
    RagdollOf(first).OnAttack(); // In the middle of unloading.

    const auto second = SendCustomer(3);
    ASSERT_TRUE(RunUntilIn<PayProductsState>(second));
    RunFor(10);
    RagdollOf(first).OnAttack();
    RagdollOf(second).OnAttack();
    Sell(); // The queue moves while both are lying.
    // Only the first customer has paid: 4 times 6 on top of 1000. The second adds 3 times 6, which
    // gives the 1042 below.
    EXPECT_EQ(Money(), 1024);
    Sell();
    EXPECT_EQ(Money(), 1042);
    // One list for each of the two customers, in spite of three knocks.
    EXPECT_EQ(lists, 2);
    EXPECT_TRUE(RunUntil([&] { return !first && !second; }, 60));
}

TEST_F(Customers, GoOnToTheirNewPlaceWhenKnockedOverOnTheWayUp)
{
    AddRack(8);
    SendCustomer(1);
    const auto second = SendCustomer(2);
    // The count is tested first because index 1 exists only once two customers are in the queue.
    ASSERT_TRUE(RunUntil(
        [&] { return Queue().NpcGetOrderStates.Count() == 2 && Queue().NpcGetOrderStates[1]->IsInPlace(); }, 60));
    // This sale frees the counter and sets the second customer walking; 0.3 seconds later she is
    // still between the two places.
    Sell();
    RunFor(0.3);
    RagdollOf(second).OnAttack(); // On her way from the second place to the counter.
    Sell();
    EXPECT_EQ(Money(), 1018);
    EXPECT_TRUE(RunUntil([&] { return !second; }, 60));
}

TEST_F(Customers, LeaveARackAloneWhileItIsLifted)
{
    RackGroup& lifted = AddRack(1);
    RackGroup& other = AddRack(1, {-5, 0, 8});
    ASSERT_TRUE(RunUntilIn<AddBasketProductsState>(SendCustomer(1)));
    lifted.node->Require<ObjectPlaceable>().MovementEnable(true);
    Sell();
    // Each rack holds a single unit, so the one that ends up empty tells where she took hers.
    EXPECT_TRUE(lifted.HaveProductsInRack());
    EXPECT_FALSE(other.HaveProductsInRack());
}

TEST_F(Customers, GetOverAShelfThatIsWalledIn)
{
    const Vec3 middle{-3, 0, 8};
    AddRack(1, middle);
    const auto customer = SendCustomer(1);
    ASSERT_TRUE(RunUntilIn<AddBasketProductsState>(customer));
    // Builds a closed ring of four walls, 1.6 m from the middle on each side. For the right-hand
    // axis the size is 3.6 less 3.2, so 0.4 m thick along that axis and 3.6 m along the others.
    // The customer is already on her way to the shelf when it goes up.
    for (const Vec3& side : {Axis::Right, Axis::Forward})
        for (const float reach : {-1.6f, 1.6f})
            Counter()
                .node->Parent()
                ->Child("Wall")
                .SetPosition(middle + side * reach)
                .Add<NavObstacle>(Vec3(3.6f) - side * 3.2f, Vec3(0));
    ASSERT_TRUE(RunUntilIn<PayProductsState>(customer));
    // The outer face of a wall lies at 1.6 plus half of 0.4, so 1.8 m: any nearer and she would
    // have stood in the wall or behind it.
    EXPECT_GT(glm::distance(customer->node->Position(), middle), 1.8f) << "it went through the wall";
    Sell();
    EXPECT_EQ(Money(), 1006);
    EXPECT_TRUE(RunUntil([] { return Find<NPCClientsController>().Clients().empty(); }, 40));
}

TEST_F(Customers, AreNotHeldUpByBoxesWhereTheyWantToStand)
{
    const RackGroup& rack = AddRack(1);
    // One box goes on the spot in front of the shelf and one on the first place of the queue, the
    // two places she has to reach.
    for (const Ref<Node>& spot : {rack.InteractableStashes.front()->standPoint, Queue().points.front()})
        Service<DeliveryModule>().DeliveryProductBox(StoreProductConfigs::GetStoreProduct(Cereal),
                                                     Flat(spot->Position()) + Axis::Up * 0.3f, {});
    ASSERT_TRUE(RunUntilIn<PayProductsState>(SendCustomer(1)));
    Sell();
    EXPECT_EQ(Money(), 1006);
}

TEST_F(Customers, BuyWhatTheyCameForWhenKnockedOverTakingIt)
{
    const RackGroup& rack = AddRack(3);
    const auto customer = SendCustomer(1);
    const BasketProducts& basket = *customer->node->GetInTree<BasketProducts>(Search::All);
    ASSERT_TRUE(RunUntil([&] { return basket.Count() == 1; }, 30));
    RunFor(0.5);
    RagdollOf(customer).OnAttack(); // While she waits with the product in her hand.
    Sell();
    EXPECT_EQ(Money(), 1006);
    // Exactly one unit has left the shelf, so the knock neither put the product back nor made her
    // take another.
    EXPECT_EQ(rack.InteractableStashes.front()->GetCountProductInStash(), 2);
}

TEST_F(Customers, CannotBeSentAwayWhereTheStreetHasNoEnd)
{
    AddRack(1);
    const auto customer = SendCustomer(1);
    ASSERT_TRUE(RunUntilIn<PayProductsState>(customer));
    auto& ends = AILocationWayPoints::Instance().WayPoints.at(AIPoint::WayPointType::StartEndCharacters);
    // Leaves the list of street ends empty while the state change is tried. It is a reference into
    // the shared way points, so assigning to it afterwards restores them.
    const auto street = std::exchange(ends, {});
    EXPECT_THROW(customer->NpcBehaviour()->SetState<GoAwayAndDestroySelfState>(), InvalidOperation);
    // Restored before time runs on, so a customer who had started to leave would have somewhere to
    // go; still being there shows that the failed change had no effect.
    ends = street;
    RunFor(5);
    EXPECT_TRUE(customer) << "she stays where she is";
}

TEST_F(Customers, TakeFromTheFrontOfAShelfHoweverItsRackIsTurned)
{
    for (const float yaw : {0.f, 90.f, 180.f, 270.f})
    {
        RackGroup& rack = AddRack(3);
        rack.node->SetRotation(Euler(0, yaw, 0));
        Step(2);
        const auto customer = SendCustomer(1);
        const BasketProducts& basket = *customer->node->GetInTree<BasketProducts>(Search::All);
        ASSERT_TRUE(RunUntil([&] { return basket.Count() == 1; }, 40));
        const InteractableStash& shelf = *rack.InteractableStashes.front();
        // Direction from the shelf to its stand point, flattened to the floor and of length one.
        // The dot product with the customer's direction is then the cosine of the angle between
        // them, and 0.9 allows about 26 degrees.
        const Vec3 front = Normalized(Flat(shelf.standPoint->Position() - shelf.node->Position()));
        const Vec3 taker = Normalized(Flat(customer->node->Position() - shelf.node->Position()));
        EXPECT_GT(glm::dot(front, taker), 0.9f) << "she reached in from the side or the back, rack turned " << yaw;
        Sell();
        ASSERT_TRUE(RunUntil([&] { return !customer; }, 40));
        // The next pass puts its rack in the same place, so this one has to be gone first.
        rack.node->Destroy();
        Step(2);
    }
}

TEST_F(Customers, ShowTheirIconOnlyOverTheirBody)
{
    const auto sad = SendCustomer(1);
    ASSERT_TRUE(RunUntilIn<NoProductState>(sad));
    RunFor(15);
    const NpcIndicator& indicator = *sad->CharacterAvatar().CharacterContainer().NpcIndicator;
    // Once she is knocked over, the hips tell where the body lies, which may be away from her own
    // node.
    const Node& hips = sad->CharacterAvatar().Animator().Bone("Hips");
    ASSERT_TRUE(indicator.indicator->IsActiveInHierarchy());
    RagdollOf(sad).OnAttack();
    for (int frame = 0; frame < 120; ++frame)
    {
        Step(1);
        // The icon may be hidden in any frame; when it shows, it must be within half a metre of
        // the hips as seen from above.
        if (indicator.indicator->IsActiveInHierarchy())
            EXPECT_LT(glm::distance(Flat(indicator.node->Position()), Flat(hips.Position())), 0.5f)
                << "frame " << frame;
    }
}

TEST_F(Customers, CarryBasketAndPaymentInTheLeftHand)
{
    const auto customer = SendCustomer(1);
    const Node& hand = customer->CharacterAvatar().Animator().Bone("LeftHand");
    for (const Node* held : {customer->node->GetInTree<BasketProducts>(Search::All)->node.Get(),
                             customer->node->GetInTree<PaymentObject>(Search::All)->node.Get()})
    {
        EXPECT_EQ(held->Parent().Get(), &hand);
        EXPECT_NEAR_VEC(held->Position(), hand.Position(), 1e-4f);
        // A quaternion and its negative are the same rotation, so the sign of the dot product is
        // dropped.
        EXPECT_GT(std::abs(glm::dot(held->Rotation(), hand.Rotation())), 0.9999f);
    }
}

TEST_F(Customers, JoinTheQueueAtOnceAndHandOverOneProductEveryThreeTwentieths)
{
    AddRack(8);
    const auto customer = SendCustomer(4);
    ASSERT_TRUE(RunUntilIn<PayProductsState>(customer));
    EXPECT_TRUE(Queue().HaveNpcInQueue()) << "before she is at her place";
    // She counts as queued from the moment she starts walking there, which already uses up one
    // place.
    EXPECT_FALSE(Queue().FirstNpcInOrder().IsInPlace());
    EXPECT_EQ(Queue().FreePlacesInQueueCount(), Queue().PointsCount() - 1);

    const BasketProducts& basket = *customer->node->GetInTree<BasketProducts>(Search::All);
    std::vector<double> outs;
    double handed = 0;
    Counter().AddProducts.Subscribe(&Counter(), [&handed] { handed = Time::Now(); });
    ASSERT_TRUE(RunUntil(
        [&] {
            // Basket and recorded times together make four until a product comes out. When the
            // basket falls to 3 with nothing recorded, 3 plus 0 is below 4 and the time is noted;
            // then 3 plus 1 is 4 again until the next one.
            if (basket.Count() + std::ssize(outs) < 4)
                outs.push_back(Time::Now());
            return handed > 0;
        },
        30));
    ASSERT_EQ(outs.size(), 4u);
    for (std::size_t i = 0; i < outs.size(); ++i)
        EXPECT_NEAR(outs[i] - outs[0], 0.15 * double(i), 0.02) << "product " << i;
    // The products come out at 0, 0.15, 0.30 and 0.45 seconds, and the list follows one interval
    // after the last.
    EXPECT_NEAR(handed - outs[0], 0.6, 0.02);
    EXPECT_LT(customer->node->DistanceTo(*Queue().points[0]), 0.2f);
}
