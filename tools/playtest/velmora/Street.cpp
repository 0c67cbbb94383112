/*
 * Plays one session on the street and at the counter. A stocked store is loaded and opened, the
 * drunkard is knocked down, carried outside and thrown, and then the first two customers in the
 * queue are knocked over and served. Both parts share one chase, which differs only in the
 * condition that ends it. The queue part counts sales from zero, so nobody may pay before it
 * begins.
 */
#include "characters/customers/NPCClient.h"
#include "characters/customers/NPCOrderQueue.h"
#include "characters/customers/PayProductsState.h"
#include "characters/ragdoll/RagdollController.h"
#include "characters/street/NpcDrunkardController.h"
#include "engine/injection/Container.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "floor/checkout/BoxOfficeMiniGame.h"
#include "playtest/harness/Scenario.h"
#include "playtest/velmora/Books.h"
#include "playtest/velmora/Elbowroom.h"
#include "playtest/velmora/Entrance.h"
#include "playtest/velmora/RegisterChores.h"
#include "playtest/velmora/SavedStore.h"
#include "playtest/velmora/Shopkeeper.h"
#include "playtest/velmora/WindowChores.h"

namespace playtest::velmora
{
namespace
{

/// Runs after a person and uses them whenever they are selected, until `isDone`.
void Pursue(Playtest& test, Shopkeeper& bot, const RagdollController& person, const std::function<bool()>& isDone)
{
    // The bone is looked up once, but its position is read anew on every call, so the chase
    // follows a moving body.
    const auto chest = [&, &bone = person.node->Require("Chest")] { return bone.Position(); };
    for (const double latest = test.Seconds() + 90; !isDone(); test.Step())
    {
        test.Expect(test.Seconds() < latest, "to catch {}", person.node->DebugName());
        // Within a metre he stops walking but keeps turning, so that the chest comes into the
        // middle of the view and can be selected.
        const bool isNear = glm::distance(Flat(chest()), Walker::Feet()) < 1;
        bot.thumbs.Push(isNear ? Vec3(0) : Walker::HeadingTo(Flat(chest())));
        bot.thumbs.TurnTowards(chest());
        if (Walker::IsSelected(person.node))
        {
            bot.thumbs.Tap(Actions::Use);
            // Gives the tap a moment to work. Tapping again at once could undo it: the key that
            // picks a body up also throws it.
            test.TryUntil(isDone, 0.15);
        }
    }
    bot.thumbs.Rest();
}

void Hit(Playtest& test, Shopkeeper& bot, const RagdollController& person)
{
    Pursue(test, bot, person, [&] { return person.ragdollEnabled; });
}

void ThrowTheDrunkardOut(Playtest& test, Shopkeeper& bot)
{
    const Ref<RagdollController> drunkard = NpcDrunkardController::Instance().node->GetInTree<RagdollController>();
    const Node& hips = *drunkard->MainRigidbody().node;
    test.Until("the drunkard comes in", [&] { return hips.Position().z > 1 && std::abs(hips.Position().x) < 8; }, 60);
    Hit(test, bot, *drunkard);
    test.Wait(0.2);
    test.Shot("hit");
    // Using somebody who is already down picks him up, so the same chase now ends at being
    // carried.
    Pursue(test, bot, *drunkard, [&] { return drunkard->IsBeingCarried(); });

    bot.WalkTo({0, 0, 2});
    bot.WalkTo({0, 0, -2});
    bot.LookAt({10, 2, -3});
    test.Wait(1);
    test.Shot("carried");
    test.Expect(hips.DistanceTo(*Camera::Main()->node) < 2.5f, "the drunkard is carried along");

    // The place is copied before the tap, because `hips` goes on moving with the body. Height is
    // left out of the comparison below, so merely dropping him does not count as a throw.
    const Vec3 from = hips.Position();
    bot.thumbs.Tap(Actions::Use);
    test.Wait(1.5);
    bot.LookAt(hips.Position());
    test.Shot("thrown");
    test.Expect(glm::distance(Flat(from), Flat(hips.Position())) > 1, "he flies");
    test.Until("he gets up", [&] { return !drunkard->ragdollEnabled; }, 4);
    test.Wait(0.7);
    test.Shot("standing-up");
    // The reference turns empty once his node is destroyed, and that is the sign that he has left.
    test.Until("he leaves", [&] { return !drunkard; }, 60);
}

void KnockOverTheQueue(Playtest& test, Shopkeeper& bot)
{
    const NPCOrderQueue& queue = *Counter().NpcOrderQueue;
    test.Until(
        "two customers queue",
        [&] { return queue.NpcGetOrderStates.Count() > 1 && queue.NpcGetOrderStates[1]->IsInPlace(); }, 60);
    bot.WalkTo({0.5f, 0, 4.5f});
    bot.LookAt(queue.points[1]->Position() + Axis::Up);
    test.Shot("queue");
    // The second person is looked up after the first is down, so this counts on the queue keeping
    // its order meanwhile.
    for (const int place : {0, 1})
        Hit(test, bot, *queue.NpcGetOrderStates[place]->Client().NpcStateMachine->node->GetInTree<RagdollController>());
    test.Wait(0.8);
    test.Shot("queue-knocked-over");

    bot.WalkTo({1, 0, 3});
    StepBehindRegister(test, bot);
    for (int served = 1; served <= 2; ++served)
    {
        test.Expect(WaitForCustomer(test, 30), "the customer comes back to the counter");
        ServeCustomer(test);
        // An exact count: a customer who paid twice after the fall would fail here, as would one
        // who did not pay.
        test.Expect(SalesSoFar() == served, "each pays once");
    }
}

void PlayStreet(Playtest& test)
{
    SavedStore().AddRack("rackShelvingBig", {"product25", "product26", "product27"}).Enter(test);
    Shopkeeper bot(test);
    // Both are set up before the sign is flipped and asked at the end, so they span everything in
    // between.
    const Books books(test);
    const Elbowroom elbowroom(test);
    bot.FlipSign();
    bot.WalkTo({-3, 0, -5.5f});
    bot.LookAt({12, 1, -6});
    test.Wait(3);
    test.Shot("street");
    ThrowTheDrunkardOut(test, bot);
    KnockOverTheQueue(test, bot);
    books.Audit();
    elbowroom.Check();
    ReportProgress(test);
}

const Scenario street("street", "Hits, carries and throws the drunkard, and knocks over the queue", PlayStreet);

}
}
