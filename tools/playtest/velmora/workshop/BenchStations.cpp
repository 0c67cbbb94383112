/*
 * Goes round the workshop's stations for props, tools and visuals, works each one and checks what
 * it does to the scene, the sounds or the readout. Most stations go through Try, which wants the
 * effect absent before the press and present soon after, so an effect left over from earlier
 * cannot pass for a new one. Where one press does not tell enough, the station is worked step by
 * step instead. The order within a group matters in places, since some checks build on where the
 * player stands or on what an earlier press has left.
 */
#include "developer/harnesses/SelectableTestDebug.h"
#include "developer/harnesses/TempSetProducts.h"
#include "developer/small_behaviours/MoneyGainText.h"
#include "economy/level/LevelModule.h"
#include "engine/injection/Container.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/debug/Gizmos.h"
#include "floor/checkout/BoxOfficeMiniGame.h"
#include "floor/interaction/InteractableObject.h"
#include "floor/zones/TriggerZoneControl.h"
#include "playtest/velmora/RegisterChores.h"
#include "playtest/velmora/workshop/Tour.h"

namespace playtest::velmora
{

namespace
{

/// Presses the button, and holds that this, which was not so before, comes true.
void Try(Tour& tour, const std::string& title, std::string_view effect, const std::function<bool()>& holds)
{
    tour.Visit(title);
    // Without this a condition that is true from the start would pass even if the button did
    // nothing.
    tour.test.Expect(!holds(), "that at first not {}", effect);
    tour.Press();
    tour.test.Until(effect, holds, 2);
    tour.Photograph();
}

void TryProps(Tour& tour)
{
    Playtest& test = tour.test;
    const auto isShown = [&](const char* name) { return tour.Bench().Require(name).IsActive(); };

    Scope listening;
    int experience = 0;
    // Sums all experience added from here on. The bell check wants exactly 10, so a second award
    // before it is read would spoil it.
    Service<LevelModule>().OnExpAdded.Subscribe(listening, [&](int added) { experience += added; });
    Try(tour, "Bell", "it rings and pays", [&] { return IsSounding("onBellInteract") && experience == 10; });
    // The two drinks that must be hidden are named as well, or a tray showing everything would
    // pass.
    Try(tour, "CopiedTray", "the tray has a cola and a doughnut",
        [&] { return isShown("cola") && isShown("donut") && !isShown("lemonade") && !isShown("water"); });
    Try(tour, "DrinkAnimationSoundPlayer", "a gulp is heard", [] { return IsSounding("onSplatterInteract"); });

    for (const char* pool : {"ObjectPoolSplatters", "ObjectPoolTrashBags"})
    {
        tour.Work(pool);
        tour.Press();
        // The third take falls inside Try, which also sees that the readout did not say so before.
        // The press after it must then find nothing, which shows that the pool holds three and
        // makes no more.
        Try(tour, pool, "the third is taken", [&] { return tour.Readout() == "Took number 3"; });
        tour.Press();
        test.Expect(tour.Readout() == "None was left", "the pool does not grow");
    }

    Try(tour, "IngredientFlyCreator", "an apple flies", [] { return bool(Scenes::FindNode("FlyIngredient")); });
    test.Until("it goes back to the pool", [] { return !Scenes::FindNode("FlyIngredient"); }, 2);
    const auto& gain = The<MoneyGainText>();
    // Holds when the text has come within 0.01 of its end position, so it must finish the rise and
    // not just begin it.
    Try(tour, "MoneyGainText", "the text rises", [&] { return gain.textObject->DistanceTo(*gain.textEndPos) < 0.01f; });
    Try(tour, "ShopBook", "its sound plays", [] { return IsSounding("PaperCrease"); });
    tour.Use(tour.Bench().Require("Book"));
    Try(tour, "ProgressItemViewOld", "the cake is shown", [&] { return isShown("cake") && !isShown("Plate"); });
    Try(tour, "OrderUpgradesFabric", "a box arrives",
        [&] { return tour.Bench().Require("Delivery").ChildCount() == 1 && IsSounding("deliveryArrived"); });
}

void TryTools(Tour& tour)
{
    Playtest& test = tour.test;
    // Looks for the colour among the collected segments, so one segment of that colour is enough.
    const auto isDrawnIn = [](Color color) {
        return std::ranges::count(Gizmos::Collect(), color, &Gizmos::Segment::color) > 0;
    };
    Try(tour, "Gizmos", "the line and both spheres are drawn",
        [&] { return isDrawnIn(Colors::White) && isDrawnIn(Colors::Green) && isDrawnIn(Colors::Red); });

    const auto isFitted = [&] {
        Node& model = tour.Bench().Require("Model");
        const Bounds box = model.Require<Collider>().WorldBounds(), shape = VisibleBounds(model).value();
        // The distances of both corners are added and share one limit: 0.0015 at one corner and
        // 0.0006 at the other make 0.0021, which is too much.
        return glm::distance(box.min, shape.min) + glm::distance(box.max, shape.max) < 0.002f;
    };
    Try(tour, "ModelPhysicsController", "the collider fits", isFitted);
    // The collider may fit already before the press. The readout must then still lack 0.10, or
    // Try's first check fails.
    Try(tour, "ModelPivots", "the model is centred",
        [&] { return isFitted() && tour.Readout().find("0.10") != std::string::npos; });

    tour.Visit("SelectableTestDebug");
    const Label& reading = *The<SelectableTestDebug>().lookPercentageLabel;
    tour.Photograph();
    // The first reading comes from where the visit leaves the view, so it has to be taken before
    // LookAt turns to the melon.
    test.Expect(reading.Text().starts_with("0.9"), "a glance past the melon reads less than 1");
    tour.LookAt(tour.Bench().Require("watermelon").Position());
    test.Expect(reading.Text() == "1.000", "a straight look reads 1");
}

/// The keys ask for "test1" and "test2", which the catalogue lacks: they make nothing, and T hands the counter nothing.
void TryTheCounterHarness(Tour& tour)
{
    Playtest& test = tour.test;
    Hands hands(test);
    const auto& harness = The<TempSetProducts>();
    tour.Work("TempSetProducts");
    for (const Key key : {Key::Digit2, Key::Digit1})
    {
        hands.Press(key);
        test.Expect(harness.Products.empty(), "a key makes nothing that the catalogue lacks");
    }
    // T comes after both digit keys, when Products has been seen to be empty twice.
    hands.Press(Key::T);
    test.Expect(Counter().CurrentActiveProducts.empty(), "nothing waits on the counter to be scanned");
    tour.Photograph();
}

void TryVisuals(Tour& tour)
{
    Playtest& test = tour.test;
    const auto part = [&](const char* name) -> Node& { return tour.Bench().Require(name); };

    // Steps the game itself, because a turn shows only between two frames; every look that Try
    // takes therefore moves the game on. The turn within that one step must be more than 1 degree
    // to the left, which is the negative direction.
    const auto turnsLeft = [&] {
        const float before = part("cereal").Angles().y;
        test.Step();
        return DeltaAngle(before, part("cereal").Angles().y) < -1;
    };
    Try(tour, "AlwaysLocalRotate", "the cereal turns left", turnsLeft);

    tour.Work("PickupObserverArrow");
    const Node& arrow = part("Arrow");
    // The height at this moment is the reference, wherever in its hop the arrow is. A move of more
    // than 0.04 up or down counts.
    const float height = arrow.Position().y;
    test.Until("the arrow hops", [&] { return std::abs(arrow.Position().y - height) > 0.04f; }, 1);
    tour.Photograph();
    tour.Use(The<InteractableObject>().node);
    test.Expect(!arrow.IsActive(), "the arrow goes when the box is picked up");
    tour.WalkTo({0, 0, 2});
    tour.thumbs.Tap(Actions::Drop);

    tour.Visit("ObjectRenderersActiveByRenderer");
    const MeshRenderer& cheese = part("cheese").Require<MeshRenderer>();
    // The first press hides the cheese and the second, inside Try, brings it back. Without the
    // first, Try would find it drawn already and fail.
    tour.Press();
    test.Expect(!cheese.IsEnabled(), "the cheese goes with the block");
    Try(tour, "ObjectRenderersActiveByRenderer", "the cheese is drawn", [&] { return cheese.IsEnabled(); });
    Try(tour, "PropertyBlockFix", "the milk is white",
        [&] { return part("milk").Require<MeshRenderer>().tint == Colors::White; });

    const auto& zone = BrolickTriggerZoneControl::Instance();
    // Has to come before the visit, which itself takes the player into the zone.
    test.Expect(!zone.IsPlayerInside, "the zone is empty");
    tour.Visit("BrolickTriggerZoneControl");
    test.Expect(zone.IsPlayerInside && tour.Readout() == "Inside", "the zone notices the player");
    tour.Photograph();

    Try(tour, "LicenseItemActivator", "the chips are shown",
        [&] { return part("chips").IsActive() && !part("Locked").IsActive(); });
    // Relies on the station above having led the player out of the zone, so it must stay behind
    // that visit.
    test.Expect(!zone.IsPlayerInside, "the zone is empty again");
}

}

void TourBenchStations(Tour& tour)
{
    TryProps(tour);
    TryTools(tour);
    TryTheCounterHarness(tour);
    TryVisuals(tour);
}

}
