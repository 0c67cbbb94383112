/*
 * Builds the notice of a quest's progress and hands its texts, bar, streak, particles and outline
 * to QuestProgressNotification, which runs them.
 */
#include "scenes/hud/QuestToast.h"

#include "scenes/kit/GameKit.h"
#include "ui/quests/QuestProgressNotification.h"

void hud::AddQuestToast(Node& root)
{
    const auto screen = kit::Group(kit::Overlay(root, gamekit::Order::Hud).Named("QuestToast"));
    // The overlay must not catch clicks meant for the HUD around and below the card.
    screen.group->blocksPointers = false;
    auto& toast = screen.node->Add<QuestProgressNotification>();
    toast.canvasGroup = screen.group;

    const auto card = kit::Card(screen, {.gap = 8, .padding = 16}, Palette::Cream).At(Anchor::Top, {0, 176}).Width(420);
    const auto heading = kit::Row(card);
    kit::Icon(heading, "pictures/icons/star.png");
    toast.questTitleText = kit::Text(heading, {}, TextStyles::Heading).Grow().label;
    toast.progressText = kit::Text(heading, {}, TextStyles::Heading.Colored(Palette::Teal)).label;
    toast.progressFillImage = kit::ProgressBar(card).filler;

    const auto window = kit::Area(card).Stretch(4);
    // The streak is 120 high and would stick out of the card; clipping shows only what falls
    // within this area, 4 inside the card's edge.
    window.widget->clipsChildren = true;
    const auto streak = kit::Area(window).Stretch();
    kit::Shape(streak, Palette::White.WithAlpha(0.7f), {}).At(Anchor::Center).Size(48, 120);
    toast.blinkEffect = streak.widget;

    toast.completeParticlesUi = kit::Particles(card, "pictures/icons/star.png").Stretch().particles;
    toast.notificationHighlight = card.node->Add<NotificationHighlight>();
    toast.notificationHighlight->_uiEffect = card.node->Add<OutlineEffect>(OutlinePreset{.shadowFade = 0.08f});
    // Comes after the outline is assigned, so that the highlight starts switched off with its
    // effect in place.
    toast.notificationHighlight->HightlightToggle(false);
}
