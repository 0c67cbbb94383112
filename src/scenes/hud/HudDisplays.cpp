/*
 * Puts together the main HUD screen: level badge, clock, delivery card, balances and window
 * buttons. Each display is a subscriber component whose fields are filled with the parts built for
 * it here. What goes into `controls` fades with the touch controls, while what goes directly into
 * `screen` does not, so the choice of parent decides what stays in view. AddMainScreen sets the
 * order and returns the widgets of the two balances and the level.
 */
#include "scenes/hud/HudDisplays.h"

#include "floor/input/AdaptivePlayerControl.h"
#include "scenes/hud/HudControls.h"
#include "scenes/hud/HudParts.h"
#include "ui/hud/DayNightSubscriber.h"
#include "ui/hud/DeliveryUISubscriber.h"
#include "ui/hud/LevelUISubscriber.h"
#include "ui/widgets/OutlineShadow.h"
#include "ui/windows/UIStateButton.h"
#include "ui/windows/UIStatePanel.h"

namespace hud
{
namespace
{

constexpr float Margin = 22;

// Makes the button open a window, and hands it back so that the caller can go on placing and
// naming it.
kit::ButtonPart Opening(SetStateButtonType window, const kit::ButtonPart& button)
{
    button.node->Add<UIStateButton>(window);
    return button;
}

Ref<Widget> AddLevel(const kit::GroupPart& screen)
{
    const auto corner = kit::Area(screen).Stretch();
    auto& display = corner.node->Add<LevelUISubscriber>();
    const auto badge = LevelBadge(corner, display).At(Anchor::TopLeft, {Margin + 4, Margin});
    // Negative offsets point outwards, so the text stands to the right of the badge: its far edge
    // is 90 out and its width is 84, which leaves a gap of 6.
    const auto gain =
        kit::Text(badge, {}, TextStyles::Hud.Sized(34).Colored(Palette::Lemon)).At(Anchor::Right, {-90, 0}).Width(84);
    display.expGainText = gain.label;
    display.expGained = gain.node->Add<CanvasGroup>();
    // Invisible at the start, though the node stays active; the subscriber holds the group and can
    // fade it in.
    display.expGained->alpha = 0;
    return badge.widget;
}

/// A glow that pulses round the button for as long as it is shown, so that the day's end is not missed. It reaches
/// out past the button's edge and is drawn behind the HUD, so that it never covers the button's face and words.
void AddHalo(const kit::ButtonPart& button)
{
    constexpr float Reach = 8;
    // The radius grows by the same amount as the edges, so the glow keeps an even width round the
    // corners: a button with a radius of 20 gets a halo with 28.
    const auto halo = kit::Shape(button, Palette::Orange, {.radius = button.image->style.radius + Reach})
                          .Named("Halo")
                          .Stretch(-Reach);
    halo.node->Add<Canvas>(gamekit::Order::Hud - 1);
    halo.node->Add<OutlineShadow>().outlineImage = halo.image;
}

void AddClock(const kit::GroupPart& screen, const kit::GroupPart& controls)
{
    const auto clock = kit::Banner(screen, {.gap = 8, .padding = {18, 0}, .align = Align::Center})
                           .Named("Clock")
                           .At(Anchor::Top, {0, Margin})
                           .Height(52);
    clock.image->color = Palette::Ink;
    clock.image->style = {.radius = ImageStyle::Round, .shadow = 7};
    auto& display = clock.node->Add<DayNightSubscriber>();
    display.dayText = DayNumber(clock, TextStyles::Light.Sized(23).Colored(Palette::Lemon));
    kit::Shape(clock, Palette::White.WithAlpha(0.3f), {.radius = 1}).Size(2, 26);
    // The fixed width keeps the banner from changing size as the digits of the time change.
    display.timeText = kit::Text(clock, {}, TextStyles::Light.Sized(23).Centered()).Width(116).label;

    // The button belongs to the controls and the clock to the screen, so the button fades at the
    // checkout while the clock remains.
    const auto endDay = Opening(SetStateButtonType::EndDayResultWindow,
                                gamekit::PrimaryButton(controls, "HUD/EndDay", "pictures/icons/moon.png"));
    // The clock ends at 22 + 52 = 74, so a top of 88 leaves 14 between them. The button starts
    // hidden, and the subscriber holds it.
    display.endDayButton = endDay.At(Anchor::Top, {0, 88}).Hidden().button;
    gamekit::PopIn(endDay);
    AddHalo(endDay);
}

void AddDeliveryPanel(const kit::GroupPart& screen)
{
    const auto corner = kit::Area(screen).Named("Delivery").Stretch();
    // The subscriber sits on the surrounding area and not on the card, which it holds as
    // activeObject, so that hiding the card does not switch the subscriber off with it.
    auto& display = corner.node->Add<DeliveryUISubscriber>();
    const auto card = kit::Card(corner, {.gap = 8, .padding = 10}, Palette::Cream)
                          .Named("DeliveryCard")
                          .At(Anchor::TopLeft, {Margin, 92})
                          .Width(300);
    gamekit::PopIn(card);
    display.activeObject = card.node;

    const auto order = kit::Row(card, {.gap = 8});
    const auto picture = kit::Picture(order, {}, 60);
    display.itemDeliveryImage = picture.image;
    display.productsCountText =
        kit::Text(picture, {}, TextStyles::Hud.Sized(18)).At(Anchor::BottomRight, {-4, -4}).label;
    const auto state = kit::Column(order, {.gap = 2}).Grow();
    gamekit::Text(state, "HUD/Delivery", TextStyles::Heading.Sized(20));
    const auto bar = kit::ProgressBar(state, 0, Palette::Orange);
    display.sliderBar = Gauge(bar);
    display.valueText = bar.label;
    const auto queue = kit::Badge(card, {}, Palette::Teal);
    display.moreOrdersPanel = queue.node;
    display.ordersInQueueCount = queue.label;

    // The two buttons fill the card exactly: 166 + 8 + 106 = 280, which is its width of 300 less a
    // padding of 10 on each side.
    const auto skips = kit::Row(card, {.gap = 8});
    const auto byAd = gamekit::TextButton(skips, "HUD/Skip", "pictures/icons/video.png", Palette::Berry)
                          .Named("SkipByAd")
                          .Size(166, 56);
    byAd.label->SetStyle(TextStyles::Light.Sized(20));
    display.skipDelivery = byAd.button;
    const auto byMoney = PriceButton(skips, Palette::Teal).Named("SkipByMoney").Size(106, 56);
    display.skipDeliveryByMoney = byMoney.button;
    display.deliverySkipCostMoneyText = byMoney.label;
    // The gap between the buttons is 8, so a reach of 4 lets their touch targets meet without
    // overlapping.
    for (const auto& skip : {byAd, byMoney})
        skip.widget->parts.target->reach = 4;
}

/// The buttons belong to the controls, so that no window opens over the checkout or the price setter.
void AddWindowButtons(const kit::GroupPart& controls)
{
    const auto button = [&](SetStateButtonType window, std::string_view icon, Color color, Vec2 place) {
        return Opening(window, gamekit::IconButton(controls, icon, color, 64)).At(Anchor::TopRight, place);
    };
    // The buttons are 64 wide and stand 76 apart, which leaves 12 between them: 16 and 92 from the
    // top, and Margin and Margin + 76 from the right.
    button(SetStateButtonType::Settings, "settings", Palette::Slate, {Margin, 16}).Named("SettingsButton");
    button(SetStateButtonType::DailyQuest, "assignment", Palette::Blue, {Margin, 92}).Named("QuestsButton");
    // AddControls has put this component on the group, so the controls must be built before this
    // runs.
    controls.node->Require<AdaptivePlayerControl>().donateButton =
        button(SetStateButtonType::Donate, "card_giftcard", Palette::Berry, {Margin + 76, 92})
            .Named("OffersButton")
            .node;
}

}

MainScreen AddMainScreen(kit::Slot screens)
{
    const auto screen = kit::Group(screens).Named("MainHud");
    screen.node->Add<UIStatePanel>(UIStateType::UIHudState);
    // Comes before the clock and the window buttons, as both put buttons into this group.
    const auto controls = AddControls(screen);
    AddClock(screen, controls);
    AddDeliveryPanel(screen);
    // The settings button reaches from 22 to 86 from the right edge, so a start at 100 leaves 14
    // between it and the balances.
    const auto balances = kit::Row(screen, {.gap = 18}).Named("Balances").At(Anchor::TopRight, {Margin + 78, Margin});
    AddWindowButtons(controls);
    // Members in braces are evaluated in order, so the soft balance enters the row before the hard
    // one.
    return {.softBalance = SoftBalance(balances).widget,
            .hardBalance = HardBalance(balances).widget,
            .level = AddLevel(screen)};
}

}
