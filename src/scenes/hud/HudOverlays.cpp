/*
 * Builds what can lie over the main screen: the price dialog, the panel for moving an object, the
 * level-up window, the flying rewards and the curtain. Each Add function makes an overlay under
 * the scene's root, adds the component that runs it and hands that component the widgets it has to
 * fill or listen to. Nothing is returned, so these references are the link between layout and
 * behaviour. The overlays' orders decide what covers what: rewards are one step above the level-up
 * window, which is one above the price dialog. Only the rewards depend on something built before,
 * the widgets in MainScreen.
 */
#include "scenes/hud/HudOverlays.h"

#include "floor/placement/MoveObjectUI.h"
#include "scenes/hud/HudControls.h"
#include "scenes/hud/HudParts.h"
#include "ui/hud/LevelUISubscriber.h"
#include "ui/hud/UIPriceSetter.h"
#include "ui/milestones/BackstageCurtain.h"
#include "ui/milestones/NewLevelWindow.h"
#include "ui/milestones/RewardItemTemplate.h"
#include "ui/milestones/UiParticlesController.h"
#include "ui/windows/UIStatePanel.h"

namespace hud
{
namespace
{

// The caption grows and the number keeps a width of 70, so the icons and numbers of both price
// lines stand in the same columns, however long the translated captions are. The number starts
// empty and is returned for the setter to fill.
Ref<Label> AddPriceLine(kit::Slot column, std::string key)
{
    const auto line = kit::Row(column, {.gap = 6});
    gamekit::Text(line, std::move(key), TextStyles::Body.Colored(Palette::Slate)).Grow();
    kit::Icon(line, SoftIcon, 30);
    return kit::Text(line, {}, TextStyles::Heading.Sized(24)).Width(70).label;
}

// One signed number gives the button its text, its name and its effect: 0.1 becomes "+0.1" and
// adds 0.1 on a click, -0.1 becomes "-0.1" and takes it off.
void AddPriceStep(kit::Slot row, UIPriceSetter& setter, float step)
{
    const std::string text = fmt::format("{:+}", step);
    // The step is copied into the handler because the parameter is gone by the time of a click.
    // The setter is held by reference, so it has to live as long as the button can be clicked.
    gamekit::Clicking(kit::TextButton(row, text, {}, Palette::Tile))
        .Named(text)
        .Width(104)
        .OnClick(&setter, [&setter, step] { setter.AddFloatValue(step); });
}

// Runs as the builder of NewLevelWindow's reward template. The component goes on the root, and its
// picture and text stay empty here because they differ from reward to reward.
void BuildRewardItem(Node& root)
{
    const auto card = kit::Card(kit::On(root), {.gap = 8, .padding = 10}).Size(170, 190);
    auto& item = root.Add<RewardItemTemplate>();
    item.iconImage = kit::Picture(card, {}, 102).image;
    item.textInfo = kit::Text(card, {}, TextStyles::Heading.Sized(20).Centered().Wrapped()).Height(54).label;
}

}

void AddPriceSetter(Node& root)
{
    const auto overlay = kit::Overlay(root, gamekit::Order::Window);
    // The false keeps WindowAnimation from getting the close button. Closing goes through
    // UIPriceSetter::Close instead, which is connected below.
    const auto dialog = StateWindow(kit::On(overlay), UIStateType::UIPriceSetterState,
                                    {.title = "Price/Title", .icon = "local_offer", .width = 720}, false);
    auto& setter = dialog.node->Add<UIPriceSetter>();
    dialog.close.OnClick(&setter, &UIPriceSetter::Close);

    const auto product = kit::CardRow(dialog.body, {.gap = 20, .padding = {20, 12}});
    setter._icon = kit::Picture(product, {}, 128).image;
    const auto facts = kit::Column(product, {.gap = 4}).Grow();
    setter.productNameLocolizer = KeyedText(kit::Text(facts, {}, TextStyles::Title));
    setter.defaultPriceText = AddPriceLine(facts, "Price/Default");
    setter.revenueText = AddPriceLine(facts, "Price/Revenue");

    // The order of the calls is the order in the row: the two steps down, the price, the two steps
    // up. The price takes the remaining width and so stays between them.
    const auto steps = kit::Row(dialog.body, {.gap = 8});
    AddPriceStep(steps, setter, -1);
    AddPriceStep(steps, setter, -0.1f);
    const auto price = kit::Row(steps, {.gap = 6, .align = Align::Center}).Grow();
    kit::Icon(price, SoftIcon, 52);
    setter.allPriceText = kit::Text(price, {}, TextStyles::Display.Sized(50)).label;
    AddPriceStep(steps, setter, 0.1f);
    AddPriceStep(steps, setter, 1);

    setter.slider = kit::SliderBar(dialog.body).slider;
    setter.confirmButton = gamekit::PrimaryButton(dialog.body, "Price/Confirm", "check").button;
}

void AddMovePanel(Node& root)
{
    const auto overlay = kit::Overlay(root, gamekit::Order::Hud).Named("UIMoveState");
    overlay.node->Add<UIStatePanel>(UIStateType::UIMoveState);
    auto& panel = overlay.node->Add<MoveObjectUI>();

    const auto row = kit::Row(overlay, {.gap = 32}).At(Anchor::Bottom, {0, 44});
    // Makes the buttons that share the row. Placing is built separately below, since it belongs to
    // the overlay and has a corner spot of its own.
    const auto button = [&](std::string name, std::string_view icon, std::string caption, std::string key,
                            Color color) {
        return gamekit::Clicking(HudButton(row, icon, std::move(caption), std::move(key), color))
            .Named(std::move(name))
            .button;
    };
    panel._sellButton = button("SellButton", "attach_money", "HUD/Sell", "Del", Palette::Tomato);
    panel._rotateLeft = button("RotateLeftButton", "rotate_left", "HUD/TurnLeft", "Z", Palette::Teal);
    panel._rotateRight = button("RotateRightButton", "rotate_right", "HUD/TurnRight", "X", Palette::Teal);
    panel._placeButton = gamekit::Clicking(HudButton(overlay, "check", "HUD/Place", "F", Palette::Leaf))
                             .Named("PlaceButton")
                             .At(Anchor::BottomRight, ThumbSpot::Beside)
                             .button;
}

void AddLevelUpWindow(Node& root)
{
    // The state panel gets an empty node to itself, beside the overlay and not on it, so switching
    // that node does not switch the node that carries NewLevelWindow.
    root.Child("UINewLevelState").Add<UIStatePanel>(UIStateType::UINewLevelState);
    const auto overlay = kit::Overlay(root, gamekit::Order::Window + 1).Named("NewLevel");
    auto& window = overlay.node->Add<NewLevelWindow>();
    // Only the dialog starts hidden; the overlay with NewLevelWindow stays active around it. As
    // there is no close button, the Continue button below is the one entry in closeButtons.
    const auto dialog =
        gamekit::Dialog(overlay, {.title = "LevelUp/Title", .width = 820, .color = Palette::Berry, .hasClose = false})
            .Named("LevelUpWindow")
            .Hidden();
    window.activeWindow = dialog.node;
    window.panel = dialog.frame.node;

    const auto level = kit::Row(dialog.body, {.gap = 16, .align = Align::Center});
    auto& display = level.node->Add<LevelUISubscriber>();
    kit::Icon(level, ExperienceIcon, 96);
    display.valueText = kit::Text(level, {}, TextStyles::Display).label;
    kit::Icon(level, ExperienceIcon, 96);
    // The gauge lies under the row, outside the node of its LevelUISubscriber. The component
    // reaches it through this reference and not by its place in the tree.
    display.expLevelFill = Gauge(kit::ProgressBar(dialog.body, 0, Palette::Lemon).Size(360, 20));

    // The row is 200 high to hold the reward cards, which are 190. It stays empty until cards are
    // made from the template.
    window.itemsSpawn = kit::Row(dialog.body, {.align = Align::Center}).Height(200).node;
    window.rewardItemTemplate = {"Reward", BuildRewardItem};
    window.closeButtons = {gamekit::PrimaryButton(dialog.body, "LevelUp/Continue", "play_arrow").Width(340).button};
}

// The main screen must be built first: each particle effect is given one of its widgets as the
// place to fly to.
void AddRewardParticles(Node& root, const MainScreen& screen)
{
    const auto overlay = kit::Overlay(root, gamekit::Order::Window + 2).Named("RewardParticles");
    auto& controller = overlay.node->Add<UiParticlesController>();
    controller.particleImageCoins = kit::Particles(overlay, "pictures/icons/coin.png", screen.softBalance).particles;
    controller.particleImageCrystals = kit::Particles(overlay, HardIcon, screen.hardBalance).particles;
    controller.particleImageExperience = kit::Particles(overlay, ExperienceIcon, screen.level).particles;
}

void AddCurtain(Node& root)
{
    const auto curtain = kit::Group(kit::Overlay(root, gamekit::Order::Curtain).Named("Curtain"));
    // The curtain is present from the start but transparent, and lets input through. With
    // blocksPointers left on, an invisible curtain in this order would keep clicks from what lies
    // below. BackstageCurtain gets the group to change this later.
    curtain.group->alpha = 0;
    curtain.group->interactable = curtain.group->blocksPointers = false;
    curtain.node->Add<BackstageCurtain>().canvasGroup = curtain.group;
    kit::Backdrop(curtain, Color::Hex(0x1B2440));
    kit::Icon(curtain, "pictures/icons/moon.png", 160).At(Anchor::Center);
}

}
