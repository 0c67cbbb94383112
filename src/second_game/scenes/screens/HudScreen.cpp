/*
 * Builds what the player sees during play and hands the live parts to the objects that change
 * them: GameCanvas, the guide, the clock, the inventory and the speech manager. The parts are
 * spread over three overlays: the game layer, one for purse and warnings, and one for the eyelids.
 * Hiding Panel_GameUI therefore takes away the first group and leaves the others. Short effects
 * are clips made from a function of the time share, which their owners play by name.
 */
#include "second_game/scenes/screens/HudScreen.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Decimal.h"
#include "engine/input/Key.h"
#include "engine/render/Texture.h"
#include "engine/tween/Ease.h"
#include "engine/widgets/kit/Kit.h"
#include "second_game/player/HeroPlayerScript.h"
#include "second_game/scenes/screens/MapScreens.h"
#include "second_game/scenes/screens/TouchControlsScreen.h"
#include "second_game/shop/InventoryManager.h"
#include "second_game/ui/GameCanvas.h"
#include "second_game/ui/SpeechManager.h"
#include "second_game/world/DayNightManager.h"

namespace Quendal
{

namespace
{
/// Behind text that must be read whatever the scene shows.
constexpr Color Plate = Palette::Ink.WithAlpha(0.88f);

// Adds a clip that calls the function with the share of time gone by: 0.9 seconds into a clip of
// 1.8 gives 0.5. The length must not be zero. An existing ClipPlayer is used again, so one node
// can hold several clips.
void AddClip(Node& node, std::string name, float seconds, std::function<void(float)> showShare)
{
    node.GetOrAdd<ClipPlayer>().AddClip({std::move(name), seconds, [=](float time) { showShare(time / seconds); }});
}

void BuildPurse(Node& layer, GameCanvas& hud)
{
    const auto purse = kit::Row(layer, {.gap = 20}).Named("Purse").At(Anchor::TopLeft, {28, 20});
    hud.Text_Money = kit::Pill(purse, "pictures/icons/soft.png", "0").label;
    hud.Text_Experience = kit::Pill(purse, "pictures/icons/star.png", "0").label;

    // Pure red and pure green can both be read on black alone.
    const auto change = kit::Banner(purse, {.padding = {16, 4}}, Colors::Black).Hidden();
    // Starts empty; the canvas keeps both the panel and the label, to fill in the amount and its
    // colour before the flash.
    const auto amount = kit::Text(change, "", TextStyles::Light.Sized(32));
    hud.Panel_SpendGetNotification = change.node;
    hud.Text_SpendGetNotification = amount.label;
    AddClip(change, "Flash", 1.8f, [change, &group = change.node->Add<CanvasGroup>()](float share) {
        // Fully visible up to a share of 0.8, since 5 * 0.2 is 1; then it fades, with 0.5 at a
        // share of 0.9 and 0 at the end.
        group.alpha = Clamp01(5 * (1 - share));
        // Grows from 0.6 to full size in the first seventh, about a quarter of a second. OutBack
        // goes a little past the end before it settles, which gives the pop.
        change.node->SetLocalScale(0.6f + 0.4f * Eased(Ease::OutBack, Clamp01(7 * share)));
    });
}

void BuildWarning(Node& layer, GameCanvas& hud)
{
    // The width is limited and the text wraps, so a long warning grows downwards and not across
    // the screen.
    const auto banner = kit::Banner(layer).Named("TaskBanner").At(Anchor::Top, {0, 18}).MaxWidth(440).Hidden();
    kit::Text(banner, "", TextStyles::Light.Sized(24).Centered().Wrapped());
    // Scales from 0.7 to 1 within a quarter of a second and then leaves the banner at full size.
    // There is no fade in this clip, so hiding the banner is up to its owner.
    AddClip(banner, "Appear", 0.25f,
            [banner](float share) { banner.node->SetLocalScale(0.7f + 0.3f * Eased(Ease::OutBack, share)); });
    hud.Panel_WarningPanel = banner.node;
    hud.color_positive = Palette::Forest;
    hud.color_negative = Palette::Tomato;
}

void BuildSidebar(Node& layer, const ScreenWiring& wiring)
{
    // Begins 88 from the top to stay clear of the purse, which shares this corner on another
    // overlay.
    const auto sidebar = kit::Column(layer).Named("Sidebar").At(Anchor::TopLeft, {20, 88}).Width(330);
    const auto bars = kit::Banner(sidebar, {.gap = 8, .padding = {12, 6}}, Plate);
    // Adds an icon and a bar and returns the bar's filler, the part that the canvas changes as
    // health or stamina goes up and down.
    const auto bar = [&](std::string_view icon, Color color) {
        kit::Icon(bars, icon, 24, color);
        return kit::ProgressBar(bars, 1, color).Height(14).Grow().filler;
    };
    wiring.hud.Image_Health = bar("favorite", Palette::Pink);
    wiring.hud.Image_Stamina = bar("bolt", Palette::Lemon);

    const auto card = kit::Well(sidebar, {.gap = 4, .padding = {16, 12}}, Plate);
    const auto heading = kit::Row(card, {.gap = 8});
    kit::Icon(heading, "flag", 26, Palette::Lemon);
    // The guide was created before any screen and gets its widgets here; until then these fields
    // are unset.
    wiring.guide.panel = card.node;
    wiring.guide.title = kit::Text(heading, "", TextStyles::Heading.Sized(23).Colored(Palette::Lemon)).Grow().label;
    wiring.guide.description = kit::Text(card, "", TextStyles::Paragraph.Sized(20).Colored(Palette::White)).label;
}

void BuildClock(Node& layer, DayNightManager& clock)
{
    const auto face =
        kit::Banner(layer, {.gap = 10, .padding = {16, 8}}, Plate).Named("ClockFace").At(Anchor::TopRight, {212, 20});
    const auto icon = kit::Picture(face, "pictures/icons/sun.png", 36).image;
    clock.daytext = kit::Text(face, "", TextStyles::Light.Sized(20).Colored(Palette::Mint)).label;
    clock.timetext = kit::Text(face, "", TextStyles::Light.Sized(25).Centered()).Width(76).label;
    // The picture starts as the sun and then follows the clock's events. The handlers hold their
    // own reference to the image, and the image is named as the subscriber.
    clock.EventToInvokeWhenSunSet.Subscribe(icon, [icon] { icon->texture = Texture::Load("pictures/icons/moon.png"); });
    clock.EventToInvokeWhenSunRise.Subscribe(icon, [icon] { icon->texture = Texture::Load("pictures/icons/sun.png"); });
}

// Fills in a ButtonPart by hand from a banner, so that BuildMenuButtons can name it and bind it
// just like the round touch button.
kit::ButtonPart KeyReminder(Node& column, std::string_view icon, std::string caption)
{
    const auto plate = kit::Banner(column, {.gap = 8, .padding = {14, 8}}, Plate);
    kit::Icon(plate, icon, 26, Palette::Mint);
    kit::ButtonPart part;
    part.node = plate.node;
    part.widget = plate.widget;
    part.label = kit::Text(plate, std::move(caption), TextStyles::Light.Sized(20)).Grow().label;
    part.button = plate.node->Add<Button>();
    return part;
}

// Both kinds of controls get the same three buttons with the same handlers; just the shape, the
// spacing and the captions differ.
void BuildMenuButtons(Node& layer, const ScreenWiring& wiring)
{
    GameCanvas& hud = wiring.hud;
    const bool isMobile = wiring.game.IsMobile();
    // A thumb needs round buttons; with a keyboard they are mostly a reminder of the keys.
    const auto column = (isMobile ? kit::Column(layer, {.gap = 38}).At(Anchor::TopRight, {32, 222})
                                  : kit::Column(layer, {.gap = 8}).At(Anchor::TopRight, {20, 218}).Width(176))
                            .Named("MenuColumn");
    // The caption also becomes the node's name, and the handler is a method of GameCanvas.
    const auto button = [&](std::string_view icon, std::string caption, auto handler) {
        const auto part = isMobile ? kit::ActionButton(column, icon, caption, Palette::Teal, kit::ThumbSize)
                                   : KeyReminder(column, icon, caption);
        return part.Named(caption).OnClick(&hud, handler);
    };
    // Named a second time because the caption holds the key on a keyboard. The fixed name stays
    // the same for both controls and for whatever SelectionKey is set to.
    hud.Button_Mechanics = button("handyman", isMobile ? "Tools" : "Tools (" + KeyName(wiring.game.SelectionKey) + ")",
                                  &GameCanvas::Click_Tab)
                               .Named("Tools")
                               .node;
    // Here the label is kept and not the node, so that the canvas can change the caption.
    hud.Text_Map = button("map", "Map", &GameCanvas::ToogleMap).label;
    button("pause", isMobile ? "Pause" : "Pause (Esc)", &GameCanvas::Click_ButtonPause).Named("Pause");
}

// Adds the aiming dot, the hint about what is looked at, and the grab hint. The canvas gets the
// labels of both hints, not the plates they stand on.
void BuildCrosshair(Node& layer, const ScreenWiring& wiring)
{
    GameCanvas& hud = wiring.hud;
    hud.Crosshair =
        kit::Shape(layer, Palette::White, {.radius = ImageStyle::Round, .border = 2, .borderColor = Palette::Glass})
            .At(Anchor::Center)
            .Size(11, 11)
            .widget;
    const auto hint =
        kit::Banner(layer, {.padding = {16, 6}}, Plate).At(Anchor::Center, {0, -68}).MaxWidth(452).Hidden();
    hud.Text_Info = kit::Text(hint, "", TextStyles::Light.Sized(23).Centered().Wrapped()).label;

    // On touch the hint is a real button that calls GrabBack on the hero; otherwise it is a plain
    // chip. Both fill the same field, so the canvas need not know which one it has.
    if (wiring.game.IsMobile())
        hud.Text_GrabHint = kit::SecondaryButton(layer, "", "archive")
                                .At(Anchor::BottomRight, {200, 204})
                                .OnClick(&wiring.hero, &HeroPlayerScript::GrabBack)
                                .label;
    else
        hud.Text_GrabHint = kit::Chip(layer, "archive", "", Palette::Ink).At(Anchor::BottomRight, {28, 24}).label;
}

// The row of choices shown while something is being placed. Its clicks go to the inventory, which
// also gets the row itself to show and hide.
void BuildLocatingInfo(Node& layer, const ScreenWiring& wiring)
{
    InventoryManager& inventory = wiring.inventory;
    const bool isMobile = wiring.game.IsMobile();
    const auto row = kit::Row(layer).At(Anchor::Bottom, {0, 24}).Hidden();
    // The key appears in the caption without touch controls, as in "Place (Click)", while the node
    // is called "Place" in both cases.
    const auto button = [&](std::string name, std::string_view key, std::string_view icon, Color color, auto handler) {
        return kit::TextButton(row, isMobile ? name : fmt::format("{0} ({1})", name, key), icon, color)
            .Named(name)
            .OnClick(&inventory, handler);
    };
    // Puts a picture without a texture on the button's upper right corner and returns its image,
    // to be filled in later.
    const auto pictureOn = [](const kit::ButtonPart& part) {
        return kit::Picture(part, {}, 44).At(Anchor::TopRight, {-4, -28}).image;
    };
    // Despite their names, Button_Build and Button_Rotate receive these corner pictures, not the
    // buttons.
    wiring.hud.Button_Build =
        pictureOn(button("Place", "Click", "check", Palette::Accent, &InventoryManager::Click_Button_Locate));
    wiring.hud.Button_Rotate =
        pictureOn(button("Rotate", "Wheel", "rotate_right", Palette::Teal, &InventoryManager::Click_Button_Rotate));
    // Cancel gets no corner picture, so nothing of it is passed to the canvas.
    button("Cancel", "Esc", "close", Palette::Slate, &InventoryManager::CancelLocating);
    wiring.hud.Sprite_Touch = Texture::Load("pictures/icons/finger.png");
    inventory.Panel_LocatingInfo = row.node;
}

/// Wide and low, so that the register's keypad stays in view.
void BuildSpeech(Node& layer, SpeechManager& speech)
{
    const auto card = kit::Well(layer, {.gap = 0, .padding = {24, 8}}, Palette::Cream)
                          .Named("Speech")
                          .At(Anchor::Bottom, {0, 10})
                          .Size(720, 110)
                          .Hidden();
    speech.Panel_Speech = card.node;
    speech.Text_Speaker = kit::Text(card, "", TextStyles::Heading.Sized(23).Colored(Palette::Teal)).label;
    // Takes the height that the speaker's name leaves over and starts at its top, so short and
    // long lines begin at the same place.
    speech.Text_SpeechText =
        kit::Text(card, "", TextStyles::Paragraph.With(&TextStyle::verticalAlign, Align::Start)).Grow().label;
}

void BuildEyelids(Node& layer, GameCanvas& hud)
{
    // A red sheet over the whole screen, hidden until it is needed. Its clip starts at half
    // strength and fades to nothing in one second, so the view is never fully covered.
    const Ref<Image> blood = hud.Image_Sprite_Blood = kit::Shape(layer, Palette::Tomato, {}).Stretch().Hidden().image;
    AddClip(*blood->node, "BloodEffect", 1, [blood](float share) { blood->color.a = 0.5f * (1 - share); });

    // Not hidden, unlike the blood: the screen starts out black and stays so until a clip or the
    // canvas lowers the alpha.
    const Ref<Image> lids = hud.image_Blinking = kit::Shape(layer, Colors::Black, {}).Stretch().image;
    // Ends at full black, which is where Blink begins, so playing one after the other shows no
    // jump.
    AddClip(*lids->node, "GotoSleep", 1.6f, [lids](float share) { lids->color.a = share; });
    // The fade is multiplied by a wave, so the lids flutter as they open: alpha falls from 1 to
    // about 0.47 at a share of 0.225, rises to 0.55 near 0.45, and then sinks to 0.
    AddClip(*lids->node, "Blink", 1.4f,
            [lids](float share) { lids->color.a = (1 - share) * (0.8f + 0.2f * std::cos(share * 14)); });
}
}

void BuildHud(Node& screen, const ScreenWiring& wiring)
{
    // The group gives these parts a common node, so the canvas can hide the whole layer at once.
    const auto layer = kit::Group(kit::Overlay(screen));
    wiring.hud.Panel_GameUI = layer.node;
    BuildTouchControls(layer, wiring);
    BuildSidebar(layer, wiring);
    BuildClock(layer, wiring.clock);
    BuildMinimap(screen, layer, wiring);
    BuildMenuButtons(layer, wiring);
    BuildCrosshair(layer, wiring);
    BuildLocatingInfo(layer, wiring);
    // The speech manager is created on the screen node here and filled in by the call.
    BuildSpeech(layer, screen.Add<SpeechManager>());

    // Purse and warnings have a canvas order of their own, so that they stay in view while a panel
    // is open.
    const auto overPanels = kit::Overlay(screen, CanvasOrder::Purse);
    BuildPurse(overPanels, wiring.hud);
    BuildWarning(overPanels, wiring.hud);
    // The lids get a separate overlay, as they have to cover the purse and the warnings too.
    BuildEyelids(kit::Overlay(screen, CanvasOrder::Eyelids), wiring.hud);
}

}
