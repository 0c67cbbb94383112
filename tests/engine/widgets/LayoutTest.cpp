/*
 * Checks where the layout puts widgets, in screen coordinates that begin at the bottom left. The
 * tests build parts on one overlay canvas, change sizes, children or visibility, and compare the
 * resulting rectangles. Many do so without a Step, so a rectangle must be up to date whenever it
 * is asked for.
 */
#include "engine/EngineTest.h"
#include "engine/scene/Screen.h"
#include "engine/widgets/WidgetTweens.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/kit/Kit.h"

namespace
{

class LayoutTest : public EngineTest
{
protected:
    LayoutTest() { Screen::SetSize({1280, 720}); }

    // Takes any part with a widget. The distances of both corners are added up, so the tolerance
    // of 0.01 is for the whole rectangle.
    static testing::AssertionResult Covers(const auto& part, Vec2 min, Vec2 max)
    {
        const Rect rect = part.widget->ScreenRect();
        if (glm::distance(rect.min, min) + glm::distance(rect.max, max) < 0.01f)
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << fmt::format("it covers {0}, {1} to {2}, {3}", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
    }

    const kit::CanvasPart screen = kit::Overlay(kit::On(NewNode("Screen")));
};

TEST_F(LayoutTest, AnchorsHoldFromFourByThreeToUltraWide)
{
    const auto corner = kit::Area(screen).At(Anchor::TopRight, {20, 10}).Size(100, 50);
    const auto cover = kit::Area(screen.node->Child("Plain")).Stretch({10, 20, 30, 40});
    // The scale is the smaller ratio to 1280 by 720: 1024 / 1280 = 0.8 for the second size, 1080 /
    // 720 = 1.5 for the third.
    for (const auto& [size, scale] : {std::pair(Vec2(1280, 720), 1.0f), {{1024, 768}, 0.8f}, {{2520, 1080}, 1.5f}})
    {
        Screen::SetSize(size);
        // An empty size must not disturb the layout: the rectangles expected below still come from
        // the size set before it.
        Screen::SetSize({0, 0});
        Step();
        EXPECT_TRUE(Covers(corner, size - Vec2(120, 60) * scale, size - Vec2(20, 10) * scale));
        // Stretch takes its insets as left, top, right and bottom.
        EXPECT_TRUE(Covers(cover, Vec2(10, 40) * scale, size - Vec2(30, 20) * scale));
    }
}

TEST_F(LayoutTest, ANarrowTextButtonKeepsAPriceBesideItsIconAtFullSize)
{
    for (const char* price : {"6", "4.5", "150", "200"})
    {
        const auto button = kit::PrimaryButton(screen, price, "add_shopping_cart").Size(120, kit::ThumbSize);
        // The price has to fit without shrinking, so a narrow button may not save room by reducing
        // its text.
        EXPECT_EQ(button.label->FittedSize(), TextStyles::Heading.size) << price;
        EXPECT_LE(button.icon->widget->ScreenRect().max.x, button.label->widget->ScreenRect().min.x) << price;
    }
}

TEST_F(LayoutTest, ARowFollowsItsChildren)
{
    const auto row = kit::Row(screen, {.gap = 10, .padding = 5}).At(Anchor::BottomLeft).Width(330);
    const auto first = kit::Area(row).Size(100, 40);
    const auto middle = kit::Area(row).Grow();
    const auto last = kit::Area(row).Size(50, 20);
    // A child with an anchor of its own stays out of the flow; otherwise it would make the row 510
    // high.
    kit::Area(row).At(Anchor::Center).Size(500, 500);
    EXPECT_TRUE(Covers(row, {0, 0}, {330, 50}));
    // The growing child gets what is left: 330 - 2 * 5 padding - 2 * 10 gaps - 150 for the others
    // = 150, from 115 to 265.
    EXPECT_TRUE(Covers(middle, {115, 5}, {265, 45}));
    EXPECT_TRUE(Covers(last, {275, 15}, {325, 35}));

    last.node->SetSiblingIndex(0);
    EXPECT_TRUE(Covers(last, {5, 15}, {55, 35}));
    first.Hidden();
    // Without the hidden child the tallest is 20, so the row shrinks to 30 and the middle one
    // starts at 5 + 50 + 10 = 65.
    EXPECT_TRUE(Covers(middle, {65, 5}, {325, 25}));
    last.node->SetParent(screen.node);
    EXPECT_TRUE(Covers(last, {5, 5}, {55, 25}));
    EXPECT_TRUE(Covers(row, {0, 0}, {330, 10}));
}

TEST_F(LayoutTest, AListFollowsEntriesThatComeAndGo)
{
    const auto list = kit::ScrollGrid(screen, {.size = {90, 100}, .gap = 0, .padding = {1, 0}}).Size(202, 150);
    const Template entry{"Entry", [](Node& root) { kit::Text(kit::Card(kit::On(root)), "x"); }};
    for (int i = 0; i < 7; ++i)
        Instantiate(entry, {.parent = list.content.node});
    // Two columns of 90 fit in the inner width of 200, so 7 entries need 4 rows, 400 high, of
    // which 150 show. The second row is half visible, hence 4 labels.
    EXPECT_EQ(list.view->MaxOffset(), 250);
    EXPECT_EQ(Widgets::VisibleLabels().size(), 4u);

    const Widget& last = list.content.node->ChildAt(6).Require<Widget>();
    const auto drawsIn = [](const Node& entry) {
        return std::ranges::any_of(Widgets::VisibleGraphics(),
                                   [&entry](const Ref<Graphic>& graphic) { return graphic->node->IsInside(entry); });
    };
    EXPECT_FALSE(Widgets::IsShown(last));
    EXPECT_TRUE(drawsIn(list.content.node->ChildAt(0)));
    EXPECT_FALSE(drawsIn(*last.node));
    list.view->Reveal(last);
    EXPECT_TRUE(Widgets::IsShown(last));
    EXPECT_TRUE(drawsIn(*last.node));

    // This ends the entries that last refers to, so it must not be used from here on.
    list.content.node->DestroyChildren();
    RunFor(1);
    EXPECT_EQ(list.view->Offset(), 0);
}

TEST_F(LayoutTest, APoseRecordedAtCreationIsTheLaidOutOneAndTweensReturnToIt)
{
    struct SlideIn : Behaviour
    {
        void OnEnable() override
        {
            // The target is read before the next line moves the panel away, so it is right only if
            // the layout has already placed the panel.
            Tweens::MoveLocal(node, node->LocalPosition(), 0.2f);
            node->SetLocalPosition({0, 0, 0});
        }
    };
    kit::Box panel;
    screen.node->Build([&](Node& root) {
        panel = kit::Area(root).At(Anchor::BottomLeft, {10, 10}).Size(100, 40);
        panel.node->Add<SlideIn>();
    });
    Tweens::Resize(panel.widget, {100, 60}, 0.2f);
    RunFor(0.3);
    EXPECT_TRUE(Covers(panel, {10, 10}, {110, 70}));
}

}
