/*
 * Goes round the stations for dirt, staff, the jogger and the recipe states, and checks them
 * through the shared TrashController, the animations, the sounds and the drawn lines. MakeDirt
 * comes first and leaves a bag and stains lying, which give the cleaner in HireStaff something to
 * do. WatchUntil keeps the hired character in view until an animation is well under way, so that a
 * picture taken next shows it.
 */
#include "characters/avatars/CharacterAvatar.h"
#include "characters/framework/NPCStateMachine.h"
#include "characters/ragdoll/RagdollController.h"
#include "characters/street/NpcDrunkardController.h"
#include "engine/render/debug/Gizmos.h"
#include "floor/trash/TrashController.h"
#include "floor/visuals/ArrowAnimation.h"
#include "playtest/velmora/workshop/Tour.h"

namespace playtest::velmora
{

namespace
{

TrashController& Dirt()
{
    return TrashController::Instance();
}

/// Of the character that the present station has brought in.
Animator& Hired(const Tour& tour)
{
    return tour.Bench().Require("Character").Require<CharacterAvatar>().Animator();
}

/// Keeps the station's character in view until it plays that animation.
void WatchUntil(Tour& tour, std::string_view state, double seconds)
{
    const Animator& person = Hired(tour);
    tour.test.Until(
        fmt::format("the character plays {}", state),
        [&] {
            // The condition also steers: each look turns the view anew, as the character may be
            // walking. The point lies 1.1 above the feet, at the body.
            tour.thumbs.TurnTowards(person.node->Position() + Axis::Up * 1.1f);
            // Being past 0.4 of the animation means that the movement can be seen, not just its
            // first frame.
            return person.CurrentState() == state && person.NormalizedTime() > 0.4f;
        },
        seconds);
    // The turning was done bit by bit inside the condition, so the thumb is let go only here.
    tour.thumbs.Rest();
}

void RemoveByHand(Tour& tour, const Trash& bag)
{
    tour.Select(bag.node);
    // The hold ends as soon as the bag is gone, or after 2.2 seconds.
    tour.thumbs.Hold(Actions::Use, [&] { return !bag.node->IsActive(); }, 2.2);
    tour.test.Expect(!bag.node->IsActive(), "holding Use removes the bag");
}

void MakeDirt(Tour& tour)
{
    Playtest& test = tour.test;
    tour.Work("Trash");
    tour.Photograph();
    const Trash& bag = *Dirt().GetTrash();
    tour.Select(bag.node);
    const auto isHalfDone = [&] {
        // The bar runs down while Use is held, so less than half left means more than half done. A
        // hidden bar says nothing, so it must be shown too.
        const bool isDone = bag.progressBar->FillAmount() < 0.5f && bag.progressBar->node->IsActiveInHierarchy();
        // The picture is taken inside the condition, while the button is still held; after the
        // release the bar is hidden.
        if (isDone)
            tour.Shot();
        return isDone;
    };
    tour.thumbs.Hold(Actions::Use, isHalfDone, 1.5);
    // Long enough for the bag to go if the removal went on without the thumb.
    test.Wait(2);
    test.Expect(Dirt().GetTrash() && !bag.progressBar->node->IsActiveInHierarchy(), "letting go leaves the bag");
    RemoveByHand(tour, bag);

    tour.Work("Start trash");
    test.Expect(Dirt().node->GetAllInTree<ArrowAnimation>().size() == 2, "two start bags have arrows");
    tour.Photograph({-2.4f, 0.6f, 2.7f});
    for (const Ref<Trash>& startBag : Dirt().node->GetAllInTree<Trash>())
        RemoveByHand(tour, *startBag);
    test.Expect(Dirt().ActiveTrashCount() == 0, "no start bag is left");

    tour.Work("SplatterToClean");
    test.Expect(bool(Dirt().GetSplatter()), "there is a stain");
    tour.Photograph(Dirt().GetSplatter()->node->Position());

    tour.Visit("Random trash");
    // A press may draw nothing, so it is repeated, up to 20 times. This needs a floor without bags
    // at the start, which the count of 0 above makes sure of; otherwise the loop would end before
    // the first draw.
    for (int draws = 0; !Dirt().GetTrash(); ++draws, tour.Press())
        test.Expect(draws < 20, "a bag is drawn");
    tour.Photograph(Dirt().GetTrash()->node->Position());

    tour.Work("PukeState");
    // The stain from the station before may still be listed, so the number is compared with what
    // was there: 1 before must become 2.
    const size_t stains = Dirt().SplatterToCleansSpawned.size();
    test.Until("it can be heard", [] { return IsSounding("puke"); }, 20);
    WatchUntil(tour, "Vomit", 2);
    test.Wait(0.3);
    tour.Shot();
    test.Expect(Dirt().SplatterToCleansSpawned.size() == stains + 1, "it leaves a stain");
    tour.Press();
}

void HireStaff(Tour& tour)
{
    Playtest& test = tour.test;
    tour.Work("NPCCleaner");
    WatchUntil(tour, "Clean", 20);
    test.Wait(4);
    tour.Shot();
    // Waits for both the drawn bag and the stains to go, hence the long limit.
    test.Until("the floor is clean", [] { return !Dirt().GetTrash() && !Dirt().GetSplatter(); }, 240);
    tour.Press();

    tour.Work("NPCSecurityGuard");
    tour.WalkTo({0.6f, 0, 0.7f});
    // Without the second between them, one blow still playing would be counted again. The fourth
    // blow is watched outside the loop, so that the picture follows it at once.
    for (int blows = 0; blows < 3; ++blows, test.Wait(1))
        WatchUntil(tour, "Hit", 60);
    WatchUntil(tour, "Hit", 60);
    tour.Shot();
    test.Expect(!NpcDrunkardController::Instance().node->GetInTree<RagdollController>()->ragdollEnabled,
                "the drunkard stays on his feet");
    tour.Work("NPCSecurityGuard");
}

void WatchTheJogger(Tour& tour)
{
    Playtest& test = tour.test;
    tour.Work("Footsteps");
    tour.WalkTo({-2.6f, 0, 4});
    const Node& jogger = *Hired(tour).node;
    test.Wait(6);
    test.Until("his steps are heard", [] { return IsSounding("footstep"); });
    tour.LookAt({-2.6f, 0.6f, 2});
    // He is in front of the player when his x lies between -2.7 and -2.5, since the player stands
    // at -2.6 and looks along that line.
    test.Until("he passes", [&] { return std::abs(jogger.Position().x + 2.6f) < 0.1f; });
    tour.Shot();
    // Compared without tolerance, so a line drawn from a place he has since left does not count.
    const auto startsAtHim = [&](const Gizmos::Segment& line) { return line.from == jogger.Position(); };
    test.Expect(std::ranges::count_if(Gizmos::Collect(), startsAtHim) == 3, "both velocities and the path are drawn");
    tour.Work("Footsteps");
}

}

void TourPeopleStations(Tour& tour)
{
    MakeDirt(tour);
    HireStaff(tour);
    WatchTheJogger(tour);

    tour.Work("Recipe states");
    tour.test.Expect(tour.Readout().ends_with("not implemented"), "the state refuses");
    tour.Photograph();
}

}
