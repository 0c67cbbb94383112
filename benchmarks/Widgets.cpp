/*
 * Measures the widget kit in three situations: stepped without a display, drawn in a steady state,
 * and drawn on the frame where a hidden shop appears. Two builders supply the content, a dialog
 * with a scrolling grid of cards and a field of price tags in the world. The drawing cases call
 * Finish within the timed part, so that the frame's work is counted along with the calls that
 * issue it.
 */
#include "MeasureFrames.h"
#include "engine/Engine.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Application.h"
#include "engine/widgets/kit/Kit.h"

namespace
{

constexpr const char* Picture = "pictures/products/apple.png";

// Returns the root so that a caller can hide or show the whole shop at once.
Node& BuildShop(int cards)
{
    Node& shop = NewNode("Shop");
    const auto dialog = kit::Dialog(kit::Overlay(shop), {.title = "Shop", .width = 1200, .height = 680});
    const auto list = kit::ScrollGrid(dialog.body, {.size = {200, 280}});
    for (int i = 0; i < cards; ++i)
    {
        const auto card = kit::Card(list.content);
        kit::Picture(card, Picture, 120);
        kit::Text(card, fmt::format("Product {0}", i));
        kit::PrimaryButton(card, "Add", "shopping_cart");
    }
    return shop;
}

void BuildTags(int count)
{
    for (int i = 0; i < count; ++i)
    {
        // Twelve tags to a row, 0.3 apart, so the 0.24 wide panels do not overlap. Tag 13 lands at
        // x = -1.3, y = -0.8. The row division must stay integer, hence the cast outside it.
        Node& anchor = NewNode("Tag").SetPosition({float(i % 12) * 0.3f - 1.6f, float(i / 12) * 0.2f - 1, 3});
        const auto tag = kit::Row(kit::On(kit::WorldPanel(anchor, {0.24f, 0.09f})));
        kit::Picture(tag, Picture);
        kit::Text(tag, "$4.5", TextStyles::Display);
    }
}

void WidgetsIdle(benchmark::State& state)
{
    Application application({.dataFolder = std::filesystem::temp_directory_path()});
    BuildShop(40);
    BuildTags(120);
    MeasureFrames(state);
}

/// Whole drawn frames over an empty scene; the one with no widgets is the floor.
void WidgetsDraw(benchmark::State& state, int cards, int tags)
{
    Application application({.dataFolder = std::filesystem::temp_directory_path()});
    Display display({.offscreen = true});
    display.Connect();
    Graphics::SetQuality(0);
    NewNode("Camera").Add<Camera>().background = Colors::White;
    // BuildShop(0) would still create the overlay and the dialog, which would raise the floor that
    // the other runs are compared with.
    if (cards > 0)
        BuildShop(cards);
    BuildTags(tags);

    // This untimed draw supplies the counter and also absorbs the cost of the first frame.
    state.counters["drawCalls"] = display.Draw().drawCalls;
    display.Finish();
    for (auto _ : state)
    {
        display.Draw();
        display.Finish();
    }
}

/// The frame that opens the shop, after it has stayed hidden for that many frames.
void WidgetsOpen(benchmark::State& state)
{
    // Everything is rebuilt in each iteration because a shop can be opened for the first time only
    // once.
    for (auto _ : state)
    {
        state.PauseTiming();
        // Held in optionals so that both can be destroyed by hand while the timer is paused.
        std::optional<Application> application(Application::Options{std::filesystem::temp_directory_path()});
        std::optional<Display> display(Display::Options{.offscreen = true});
        display->Connect();
        Graphics::SetQuality(0);
        NewNode("Camera").Add<Camera>().background = Colors::White;
        // Visible from the start, so with 60 hidden frames some text has been drawn before the
        // shop opens; with 0, the timed draw is the very first.
        kit::Text(kit::Overlay(NewNode("Hud")), "Day 1");
        Node& shop = BuildShop(40);
        shop.SetActive(false);
        for (int frame = 0; frame < state.range(0); ++frame)
            display->Draw();
        display->Finish();
        state.ResumeTiming();

        shop.SetActive(true);
        display->Draw();
        display->Finish();

        state.PauseTiming();
        // The display goes first, as it would by scope, since it was created after the
        // application.
        display.reset();
        application.reset();
        state.ResumeTiming();
    }
}

}

BENCHMARK(WidgetsIdle)->Unit(benchmark::kMicrosecond);
// Real time includes waiting in Finish, which the thread's CPU time could leave out.
BENCHMARK_CAPTURE(WidgetsDraw, nothing, 0, 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(WidgetsDraw, shop, 40, 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(WidgetsDraw, priceTags, 0, 120)->Unit(benchmark::kMillisecond)->UseRealTime();
// The count is fixed because the library would otherwise choose it from the short timed part and
// repeat the long untimed setup many times.
BENCHMARK(WidgetsOpen)->Arg(0)->Arg(60)->Iterations(8)->Unit(benchmark::kMillisecond)->UseRealTime();
