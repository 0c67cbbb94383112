/*
 * Drives a selection controller by hand, one frame at a time, against bare scene nodes and a
 * camera at the origin. Two handlers append the names of selected and deselected nodes to a shared
 * string, so a test can check both the current selection and the order of announcements. Things
 * and walls are moved between steps, and the controller's answer is read after the step that
 * follows.
 */
#include "engine/EngineTest.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "floor/selection/ResponsiveSelectableObject.h"
#include "floor/selection/SelectionSystemController.h"

namespace
{

struct SelectionTest : EngineTest
{
    SelectionTest()
    {
        NewNode("Eye").Add<Camera>();
        selection.OnSelected.Subscribe(selection,
                                       [this](Ref<ISelectable> it) { trace += "+" + it->Transform()->name; });
        selection.OnDeselected.Subscribe(selection,
                                         [this](Ref<ISelectable> it) { trace += "-" + it->Transform()->name; });
        // The handlers are attached before this call, so the trace misses nothing from the first
        // frame on.
        selection.Initialize();
    }

    static Node& AddThing(std::string name, Vec3 position)
    {
        Node& thing = NewNode(std::move(name)).SetPosition(position);
        thing.Add<BoxCollider>(Vec3(0.2f));
        thing.Add<ResponsiveSelectableObject>();
        return thing;
    }

    SelectionSystemController selection;
    std::string trace;
};

TEST_F(SelectionTest, NeedsReachTheViewConeAndALineOfSight)
{
    Node& thing = AddThing("a", {});
    // On the axis, 1.9 is within reach and 2.1 is not. Sideways, 0.7 beside 1 ahead is about 35
    // degrees off the view and accepted, while 0.8 is about 39 degrees and refused. The last case
    // leaves the thing selected at z 1, where the blocking checks below need it.
    const std::pair<Vec3, bool> cases[] = {
        {{0, 0, 1.9f}, true}, {{0, 0, 2.1f}, false}, {{0.7f, 0, 1}, true}, {{0.8f, 0, 1}, false}, {{0, 0, 1}, true}};
    for (const auto& [position, isSelected] : cases)
    {
        thing.SetPosition(position);
        Step();
        EXPECT_EQ(bool(selection.CurrentSelectable), isSelected) << position.x << ", " << position.z;
        EXPECT_EQ(thing.Require<Outline>().IsEnabled(), isSelected);
    }

    // Its own child in the way hides it as anything else would, a trigger too.
    Collider& child = thing.Child("Child").SetLocalPosition({0, 0, -0.3f}).Add<BoxCollider>(Vec3(0.1f));
    Step();
    EXPECT_FALSE(selection.CurrentSelectable);
    child.SetTrigger(true);
    Step();
    EXPECT_FALSE(selection.CurrentSelectable);
    child.SetEnabled(false);
    Step();
    EXPECT_TRUE(selection.CurrentSelectable);

    // The child's collider is disabled by now, so only the wall can be what hides the thing.
    NewNode("Wall").SetPosition({0, 0, 0.5f}).Add<BoxCollider>(Vec3(1, 1, 0.1f));
    Step();
    EXPECT_FALSE(selection.CurrentSelectable);
}

TEST_F(SelectionTest, TheBestAlignedObjectInTheConeIsTestedForReachAndSightOnlyAfterwards)
{
    // Off the middle of the view, and so found by the cone alone: a better aligned object out of reach or out of
    // sight takes the cone's proposal from it.
    AddThing("near", {0.5f, 0, 1});
    Node& lined = AddThing("lined", {});
    const struct
    {
        const char* story;
        Vec3 lined;
        bool walled;
    } cases[] = {
        {"too far", {0, 0, 3}, false}, {"behind a wall", {0, 0, 1.6f}, true}, {"at hand", {0, 0, 1.5f}, false}};
    for (const auto& [story, position, walled] : cases)
    {
        lined.SetPosition(position);
        Node& wall = NewNode("Wall").SetPosition({0, 0, 1.2f});
        // The wall covers x from -0.2 to 0.2 at most and stands beyond "near", so it can hide only
        // "lined".
        wall.Add<BoxCollider>(Vec3(0.4f, 1, 0.1f)).SetEnabled(walled);
        Step(2); // The last case's wall goes at the end of the first.
        const bool isAtHand = std::string_view(story) == "at hand";
        EXPECT_EQ(bool(selection.CurrentSelectable), isAtHand) << story;
        if (isAtHand && selection.CurrentSelectable)
            EXPECT_EQ(selection.CurrentSelectable->Transform()->name, "lined");
        wall.Destroy();
    }
}

TEST_F(SelectionTest, AnnouncesEachChangeOnceAndSurvivesADestroyedSelection)
{
    AddThing("a", {0.3f, 0, 1});
    Step(2);
    Node& nearer = AddThing("b", {0, 0, 0.8f});
    Step(2);
    nearer.Destroy();
    Step(2);
    // The second frame of each pair must add nothing. A destroyed node is dropped without a "-b",
    // because the handler would need its name after it is gone.
    EXPECT_EQ(trace, "+a-a+b+a");
}

}
