/*
 * Builds the settings window and the question before quitting. Small helpers make a card with a
 * name, a switch and a choice of three; the settings window puts them in a grid and hands the
 * controls to SettingPanel, which gets references only and no starting values. Buttons act either
 * through a component on their node or by calling UIManager. That service is fetched while the
 * windows are built, so it has to be available before then.
 */
#include "app/auth/LogoutButton.h"
#include "engine/injection/Container.h"
#include "scenes/hud/HudParts.h"
#include "scenes/hud/HudWindows.h"
#include "scenes/kit/LanguageSelector.h"
#include "ui/settings/RateGameButton.h"
#include "ui/settings/SettingPanel.h"
#include "ui/settings/UICustomOnOffToggle.h"
#include "ui/settings/UICustomSlider.h"
#include "ui/windows/UIManager.h"

namespace hud
{
namespace
{

// The ends of both volume sliders. Their value is therefore a level from -36 to 6 and not a share
// from 0 to 1.
constexpr float QuietestDecibels = -36, LoudestDecibels = 6;
constexpr TextStyle Choice = TextStyles::Heading.Sized(21).Centered();

/// A card with the setting's name; its controls go in after that.
kit::ImagePart Setting(kit::Slot grid, std::string_view icon, std::string key)
{
    // The name has to be taken here, before the key is moved into the text below.
    const auto card = kit::CardRow(grid, {.gap = 10, .padding = {16, 0}}).Named(key);
    kit::Icon(card, icon, 36, Palette::Teal);
    gamekit::Text(card, std::move(key), TextStyles::Heading.Sized(22)).Grow();
    return card;
}

kit::ImagePart Groove(kit::Slot slot, float width)
{
    return kit::Shape(slot, Palette::Tile, {.radius = ImageStyle::Round}).Size(width, 56);
}

kit::ImagePart Knob(kit::Slot groove, float width)
{
    return kit::Shape(groove, Palette::Mint, {.radius = ImageStyle::Round, .border = 3, .borderColor = Palette::Teal})
        .At(Anchor::Center)
        .Size(width, 56);
}

// The groove is 2 * 68 = 136 wide and the knob covers half of it. From the centre, 34 to the right
// puts the knob over the right half for on, and 34 to the left over the left half for off. The
// labels are inset to the same halves and added after the knob, so they stay readable on top of
// it. Changing Half keeps these in step.
UICustomOnOffToggle& OnOff(kit::Slot slot)
{
    constexpr float Half = 68;
    const auto groove = Groove(slot, 2 * Half).Named("Switch");
    groove.node->Add<PointerTarget>().reach = 8;
    auto& toggle = groove.node->Add<UICustomOnOffToggle>();
    toggle.sliderToggle = Knob(groove, Half).node;
    toggle.onTransform = {Half / 2, 0, 0};
    toggle.offTransform = -toggle.onTransform;
    toggle.OffText = gamekit::Text(groove, "Settings/Off", Choice).Stretch({8, 0, Half + 6, 0}).label;
    toggle.OnText = gamekit::Text(groove, "Settings/On", Choice).Stretch({Half + 6, 0, 8, 0}).label;
    return toggle;
}

/// Its three labels are left empty.
UICustomSlider& OneOfThree(kit::Slot slot)
{
    constexpr float Third = 110;
    const auto groove = Groove(slot, 3 * Third);
    auto& selector = groove.node->Add<UICustomSlider>();
    selector.trigger = Knob(groove, Third).widget;
    // Adds one third of the groove as a button with a label and stores both in the selector's
    // fields. An anchor's x of 0, 0.5 or 1 gives an offset of -110, 0 or 110, so the three areas
    // of 110 fill the groove of 330 side by side. They come after the knob, so the labels lie over
    // it.
    const auto position = [&](std::string name, Vec2 anchor, Ref<Button>& button, Ref<Label>& label) {
        const auto area = kit::Area(groove)
                              .Named(std::move(name))
                              .At(Anchor::Center, {(anchor.x - 0.5f) * 2 * Third, 0})
                              .Size(Third, 56);
        button = area.node->Add<Button>();
        label = kit::Text(area, {}, Choice).Stretch({10, 0}).label;
    };
    position("Left", Anchor::Left, selector.leftButton, selector.leftText);
    position("Middle", Anchor::Center, selector.middleButton, selector.middleText);
    position("Right", Anchor::Right, selector.rightButton, selector.rightText);
    return selector;
}

void AddSoundSettings(kit::Slot grid, SettingPanel& panel)
{
    // Music and sound share this range and width. The slider is added before the switch, and so
    // stands between the name and the switch.
    const auto volume = [](kit::Slot card) {
        return kit::SliderBar(card, QuietestDecibels, LoudestDecibels).Width(240).slider;
    };
    const auto music = Setting(grid, "music_note", "Settings/Music");
    panel.musicSlider = volume(music);
    panel.musicToggle = OnOff(music);
    const auto sound = Setting(grid, "volume_up", "Settings/Sound");
    panel.soundSlider = volume(sound);
    panel.soundToggle = OnOff(sound);
}

void AddPictureSettings(kit::Slot grid, SettingPanel& panel)
{
    auto& quality = OneOfThree(Setting(grid, "photo", "Settings/Quality"));
    // Words need a key, so that they follow the language; the frame rates below are plain figures
    // and are set as text.
    gamekit::Localize(quality.leftText, "Settings/Low");
    gamekit::Localize(quality.middleText, "Settings/Medium");
    gamekit::Localize(quality.rightText, "Settings/High");
    panel.customSettingsSlider = quality;

    auto& frameRate = OneOfThree(Setting(grid, "timelapse", "Settings/FrameRate"));
    frameRate.leftText->SetText("30");
    frameRate.middleText->SetText("60");
    frameRate.rightText->SetText("120");
    panel.fpsSettingSlider = frameRate;
}

}

void AddSettingsWindow(kit::Slot windows)
{
    const auto dialog = StateWindow(windows, UIStateType::UISettingState,
                                    {.title = "Settings/Title", .icon = "settings", .width = 1220});
    auto& panel = dialog.node->Add<SettingPanel>();
    // The order of the calls decides the pairs: music and sound, quality and frame rate,
    // sensitivity and vibration.
    const auto grid = kit::Grid(dialog.body, {.size = {500, 88}, .columns = 2});
    AddSoundSettings(grid, panel);
    AddPictureSettings(grid, panel);
    // The lower end is above zero, so the slider cannot bring the sensitivity down to nothing.
    panel.cameraSensitivitySlider =
        kit::SliderBar(Setting(grid, "visibility", "Settings/Sensitivity"), 0.05f, 0.5f).Width(280).slider;
    panel.vibrationToggle = OnOff(Setting(grid, "vibration", "Settings/Vibration"));
    // Lies outside the grid because the selector alone, at 540, is wider than a cell of 500.
    gamekit::LanguageSelector(Setting(dialog.body, "language", "Settings/Language").Height(88)).Width(540);

    const auto buttons = kit::Grid(dialog.body, {.size = {300, kit::ThumbSize}, .columns = 3});
    // Rating and logging out are left to the components on these two buttons. Quitting only opens
    // the question built by AddQuitWindow.
    gamekit::SecondaryButton(buttons, "Settings/Rate", "star").node->Add<RateGameButton>();
    gamekit::TextButton(buttons, "Settings/Logout", "account_circle", Palette::Slate).node->Add<LogoutButton>();
    gamekit::TextButton(buttons, "Settings/Quit", "exit_to_app", Palette::Tomato)
        .OnClick(&Service<UIManager>(), &UIManager::OpenQuitUi);
}

void AddQuitWindow(kit::Slot windows)
{
    UIManager& manager = Service<UIManager>();
    // There is no close button, hence the false: the animation has none to listen to. The window
    // offers two ways on, staying and quitting, and both go through UIManager.
    const auto dialog = StateWindow(windows, UIStateType::UIQuitHudState,
                                    {.title = "Quit/Title", .color = Palette::Tomato, .hasClose = false}, false);
    gamekit::Text(dialog.body, "Quit/Text", TextStyles::Paragraph.Centered()).Height(110);
    const auto buttons = kit::Grid(dialog.body, {.size = {200, kit::ThumbSize}, .columns = 2});
    gamekit::SecondaryButton(buttons, "Quit/Stay", "storefront").OnClick(&manager, &UIManager::CloseQuitUI);
    gamekit::TextButton(buttons, "Settings/Quit", "exit_to_app", Palette::Tomato)
        .OnClick(&manager, &UIManager::QuitTheGame);
}

}
