/*
 * Lets small UI behaviours run through engine frames and checks the state they come to rest in.
 * Each test sets up its component first, lets time pass with Step or RunFor, and then reads the
 * widget, image, group or node. Several of them disturb the behaviour half way, since the end
 * state has to be the same as after an undisturbed run.
 */
#include "engine/EngineTest.h"
#include "engine/widgets/kit/Kit.h"
#include "ui/widgets/BasicToggleTween.h"
#include "ui/widgets/Entrances.h"
#include "ui/widgets/LineBreakerByCharacters.h"
#include "ui/widgets/LoadingBarMinigame.h"
#include "ui/widgets/UIFadeController.h"

class WidgetBehavioursTest : public EngineTest
{
protected:
    // The test framework builds a new fixture for each test, so no test finds widgets on this
    // canvas that another has left.
    kit::CanvasPart screen = kit::Overlay(kit::On(NewNode("Screen")));
};

TEST_F(WidgetBehavioursTest, LinesBreakByCharactersNotBytes)
{
    const auto text = kit::Text(screen);
    text.node->Add<LineBreakerByCharacters>().maxCharsPerLine = 10;
    // The expected texts leave the joining space out of the count: "hello world" stays whole, as 5
    // + 5 is 10, but "один два" has 8 characters and "три" would make it 11. Counted in UTF-8
    // bytes, "один" and "два" would already be 8 + 6 and part too early. A word longer than the
    // limit gets a line of its own, even when the line before it is empty.
    for (const auto& [raw, wrapped] : {std::pair{"hello world", "hello world"},
                                       {"один   два три раз", "один два\nтри раз"},
                                       {"extraordinary a b", "\nextraordinary\na b"}})
    {
        text.label->SetText(raw);
        Step(3);
        EXPECT_EQ(text.label->Text(), wrapped);
    }
}

TEST_F(WidgetBehavioursTest, AToggleStretchesItsShapeAndIgnoresAChangeMeanwhile)
{
    const auto shape = kit::Area(screen).Size(100, 40).Hidden();
    auto& toggle = shape.node->Add<Toggle>();
    auto& tween = shape.node->Add<BasicToggleTween>();
    tween.targetObject = shape.widget;
    tween.stretchMode = BasicToggleTween::StretchMode::Height;
    // Switched on only now, so that the tween wakes with its target and mode already set.
    shape.node->SetActive(true);
    toggle.SetOn(true);
    // This comes during the stretch that the line above began. Were it obeyed, the height would
    // not end at 60.
    toggle.SetOn(false);
    RunFor(1);
    EXPECT_EQ(shape.widget->Size(), Vec2(100, 60));
    shape.node->SetActive(false);
    // The stretch must not leak into the given size, which has to be 40 again once the node is
    // off.
    EXPECT_EQ(shape.widget->GivenSize(), Vec2(100, 40));
}

TEST_F(WidgetBehavioursTest, EntrancesEndWhereTheNodeFirstStoodEvenWhenPausedOrInterrupted)
{
    Node& node = NewNode("Panel").SetLocalPosition({5, 5, 0}).SetLocalScale(2);
    // With game time standing still, the entrances can only get on by unscaled time.
    Time::SetScale(0);
    node.Add<DoScaleOnEnable>();
    node.Add<MoveToTargetOnEnable>();
    RunFor(0.3);
    // Begins both entrances again from a place half way. Taking that place for the goal would
    // leave the node short of (5, 5, 0), which is why the goal must be remembered from the first
    // time.
    node.SetActive(false).SetActive(true);
    EXPECT_EQ(node.LocalPosition(), Vec3(0, -10, 0));
    RunFor(1.1);
    EXPECT_EQ(node.LocalPosition(), Vec3(5, 5, 0));
    EXPECT_EQ(node.LocalScale(), Vec3(2));
}

TEST_F(WidgetBehavioursTest, TheCountdownBarGoesWhenItIsEmpty)
{
    const auto bar = kit::Shape(screen, Palette::Leaf);
    bar.node->Add<LoadingBarMinigame>().defaultTime = 2;
    RunFor(1);
    // One of two seconds is gone, so half is left; the tolerance of 0.03 allows for 0.06 seconds
    // of frame rounding.
    EXPECT_NEAR(bar.image->FillAmount(), 0.5f, 0.03f);
    RunFor(1.1);
    EXPECT_FALSE(bar.node);
}

TEST_F(WidgetBehavioursTest, AFadeCutOffBySwitchingOffAboveGoesOnWhenBackOn)
{
    for (const bool in : {true, false})
    {
        const auto holder = kit::Group(screen);
        const auto controls = kit::Group(holder);
        auto& fade = controls.node->Add<UIFadeController>();
        fade.canvasGroup = controls.group;
        // Starts at the opposite end from the goal, so that there is a whole fade to cut off.
        controls.group->alpha = in ? 0 : 1;
        fade.SetActive(in);
        RunFor(0.2);
        holder.node->SetActive(false);
        RunFor(0.2);
        holder.node->SetActive(true);
        RunFor(0.6);
        EXPECT_EQ(controls.group->alpha, in ? 1 : 0) << in;
        EXPECT_EQ(controls.group->blocksPointers, in) << in;
        EXPECT_EQ(controls.group->interactable, in) << in;
        // The holder is on again by now, so after fading out it must be the controls' own node
        // that is off.
        EXPECT_EQ(controls.node->IsActiveInHierarchy(), in) << in;
    }
}
