/*
 * Builds the branded loading overlay, hidden at first, and connects its progress bar to a
 * LoadingScreen component.
 */
#include "scenes/bootstrap/LoadingView.h"

#include "app/scene_groups/LoadingScreen.h"
#include "scenes/bootstrap/Branding.h"

LoadingScreen& BuildLoadingScreen(Node& root)
{
    const auto screen = kit::Overlay(root, gamekit::Order::Loading).Named("LoadingScreen").Hidden();
    BrandBackdrop(screen);

    const auto column = kit::Column(screen, {.gap = 34}).At(Anchor::Center, {0, -40}).Width(720);
    Logo(column, 116, Palette::White);
    ProductParade(column, 112).Height(150);
    const auto bar = kit::ProgressBar(column, 0, Palette::Accent).Height(36);
    bar.track->color = Palette::Ink.WithAlpha(0.55f);
    gamekit::Text(column, "Start/Loading", TextStyles::Light.Centered());

    auto& loading = screen.node->Add<LoadingScreen>();
    // The overlay itself, which BuildBootstrapScene also passes to the sign-in screen as the node
    // to switch on next.
    loading.objectUI = screen.node;
    loading.loadingBar = bar.node->Add<Slider>();
    loading.loadingBar->filler = bar.filler;
    // The bar only shows progress: the player cannot drag it, and with greysOut off it keeps its
    // colours all the same.
    loading.loadingBar->interactable = loading.loadingBar->greysOut = false;
    return loading;
}
