/*
 * Draws widgets into an offscreen display and checks single pixels and the drawing statistics. The
 * constructor connects the display, then adds a camera with a black background and an overlay
 * canvas, so black means that nothing was painted there. Seen draws a fresh frame each time, so a
 * change shows in the next call.
 */
#include "engine/EngineTest.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/widgets/detail/WidgetPreparer.h"
#include "engine/widgets/kit/Kit.h"

namespace
{

/// A black screen on which a pixel is a canvas unit.
class PaintTest : public EngineTest
{
protected:
    PaintTest()
    {
        display.Connect();
        NewNode("Camera").Add<Camera>().background = Colors::Black;
        screen = kit::Overlay(NewNode("Screen"));
    }

    /// Draws, and answers with the colour that far from the middle of the screen.
    Color Seen(int x, int y)
    {
        display.Draw();
        // Pixel rows count downwards while y here points up, hence the minus. Alpha is set to 1 so
        // that only the colour is compared.
        return display.Capture()->Pixel(640 + x, 360 - y).WithAlpha(1);
    }

    Display display{{.offscreen = true}};
    kit::CanvasPart screen;
};

TEST_F(PaintTest, CornersClipsAndRadialFillsLeaveTheRightPixelsAlone)
{
    const auto window = kit::Area(screen).Size(400, 100);
    const auto shape = kit::Shape(window, Colors::Red, {.radius = 80}).Size(200, 200);
    EXPECT_EQ(Seen(0, 90), Colors::Red);
    // The corner's arc is centred at (20, 20) with radius 80, and (95, 95) lies about 106 from
    // there, so it is outside.
    EXPECT_EQ(Seen(95, 95), Colors::Black);

    window.widget->clipsChildren = true;
    // The window reaches only 50 above the middle, so the clip removes this point; the two points
    // tested below lie inside it.
    EXPECT_EQ(Seen(0, 90), Colors::Black);

    shape.image->fill = Fill::Radial;
    shape.image->SetFillAmount(0.75f);
    EXPECT_EQ(Seen(-40, -40), Colors::Red);
    // The missing quarter of the fill is the upper left one.
    EXPECT_EQ(Seen(-40, 40), Colors::Black);
}

TEST_F(PaintTest, BatchingKeepsTheOrderOfWhatOverlaps)
{
    const auto row = kit::Row(screen).At(Anchor::Top);
    for (int i = 0; i < 8; ++i)
        kit::PrimaryButton(row, "Buy", "pictures/icons/coin.png");
    // The count is for all eight buttons together, so like parts of different buttons must share a
    // call.
    EXPECT_EQ(display.Draw().drawCalls, 3);

    kit::Icon(screen, "stop", 200, Colors::Green);
    EXPECT_EQ(Seen(0, 0), Colors::Green);
    kit::Shape(screen, Colors::Blue).Size(50, 50);
    // The later sibling must stay on top, even where batching could draw it along with earlier
    // shapes.
    EXPECT_EQ(Seen(0, 0), Colors::Blue);
}

TEST_F(PaintTest, AWorldPanelHidesTheTextOfOneBehindItButNotItsOwn)
{
    const auto near = kit::WorldPanel(NewNode("Near").SetPosition({0, 0, 2}), {0.5f, 0.5f});
    kit::Shape(kit::On(near), Colors::Red);
    // The far panel is made last, so drawing in order of creation would wrongly put green on top.
    kit::Icon(kit::WorldPanel(NewNode("Far").SetPosition({0, 0, 4}), {2, 2}), "stop", 100, Colors::Green);
    EXPECT_EQ(Seen(0, 0), Colors::Red);

    kit::Icon(near, "stop", 50, Colors::Blue);
    // The icon lies in the same plane as its red shape, so depth alone must not reject it.
    EXPECT_EQ(Seen(0, 0), Colors::Blue);
}

TEST_F(PaintTest, AHiddenWindowIsReadiedAFewGlyphsAFrameSoThatShowingItCostsNoMore)
{
    kit::Text(screen, "0");
    const auto window = kit::Column(screen);
    kit::Text(window, "Quick zebras jump over lazy dogs");
    kit::Picture(window, "pictures/icons/coin.png");
    window.node->SetActive(false);

    int glyphs = 0;
    for (int frame = 0; frame < 40; ++frame)
    {
        const DrawStats stats = display.Draw();
        // The extra one leaves room for the "0" that is visible all along.
        EXPECT_LE(stats.glyphsRasterized, detail::WidgetPreparer::Allowance + 1);
        glyphs += stats.glyphsRasterized;
    }
    EXPECT_GT(glyphs, 2 * detail::WidgetPreparer::Allowance);

    window.node->SetActive(true);
    const DrawStats shown = display.Draw();
    EXPECT_EQ(shown.glyphsRasterized, 0);
    EXPECT_EQ(shown.texturesUploaded, 0);
    // This rules out that the zero counts come from a window that was not drawn.
    EXPECT_GT(shown.triangles, 40);
}

}
