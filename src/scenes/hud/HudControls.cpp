/*
 * Builds the touch controls over the scene and ties them to the same input actions that the game
 * reads elsewhere. AddControls makes the group with its look area and joystick, then
 * AddActionButtons adds the buttons and hands the ones that depend on the situation to
 * AdaptivePlayerControl. The whole group hangs on one fade controller, which that component
 * receives as movementGroup.
 */
#include "scenes/hud/HudControls.h"

#include "floor/input/AdaptivePlayerControl.h"
#include "floor/input/FixedTouchField.h"
#include "floor/input/GameActions.h"
#include "floor/input/PlayerControlInput.h"
#include "ui/widgets/UIFadeController.h"

namespace
{
// Links the button to an input action, then names and places it. The node is returned so that the
// caller can pass it on to AdaptivePlayerControl; for Use and Jump the result is dropped.
Ref<Node> Pressing(InputAction& action, const kit::ButtonPart& part, std::string name, Vec2 spot)
{
    part.button->action = action;
    return part.Named(std::move(name)).At(Anchor::BottomRight, spot).node;
}

void AddActionButtons(const kit::GroupPart& controls, AdaptivePlayerControl& adaptive)
{
    using namespace ThumbSpot;
    GameActions& actions = GameActions::Instance();
    Pressing(actions.interactionButton, HudButton(controls, "pan_tool", "HUD/Use", "E", Palette::Accent, 124),
             "UseButton", Main);
    Pressing(actions.JumpAction, HudButton(controls, "arrow_upward", "HUD/Jump", "Space", Palette::Slate, 76),
             "JumpButton", Above);
    const auto shop = HudButton(controls, "shopping_cart", "Shop/Order", "B", Palette::Blue, 76);
    // Placed by hand, because Pressing anchors to the bottom-right corner and this button stands
    // on the left.
    shop.Named("ShopButton").At(Anchor::BottomLeft, {40, 300}).button->action = actions.openShop;
    // Move, Place and Drop share the spot Beside, so they would cover one another if two were
    // shown together. Move and Place also share one action, and differ only in look and in the
    // field that holds them.
    adaptive.enterPlacement =
        Pressing(actions.moveOrPlaceObject, HudButton(controls, "open_with", "HUD/Move", "F"), "MoveButton", Beside);
    adaptive.confirmPlacement = Pressing(actions.moveOrPlaceObject, HudButton(controls, "check", "HUD/Place", "F"),
                                         "ConfirmPlacementButton", Beside);
    adaptive.dropObject =
        Pressing(actions.dropObject, HudButton(controls, "file_download", "HUD/Drop", "G", Palette::Tomato),
                 "DropButton", Beside);
    adaptive.openBox =
        Pressing(actions.openBox, HudButton(controls, "unarchive", "HUD/Open", "Q"), "OpenButton", Diagonal);
}
}

kit::ButtonPart HudButton(kit::Slot slot, std::string_view icon, std::string captionKey, std::string key, Color color,
                          float size)
{
    const auto button = kit::ActionButton(slot, icon, {}, color, size);
    // The button is made without a caption, and the text comes from the localization key.
    gamekit::Localize(button.label, std::move(captionKey));
    // Without a key there is no cap to draw, and the button is finished.
    if (key.empty())
        return button;
    // The negative offsets push the cap out past the button's top-right corner.
    const auto cap =
        kit::Banner(button, {.padding = {7, 0, 7, 3}}, Palette::Cream).At(Anchor::TopRight, {-6, -10}).Height(28);
    cap.image->style = {.radius = 8, .lip = 3};
    kit::Text(cap, std::move(key), TextStyles::Heading.Sized(16));
    return button;
}

kit::GroupPart AddControls(kit::Slot hud)
{
    const auto controls = kit::Group(hud).Named("Controls");
    auto& fade = controls.node->Add<UIFadeController>();
    fade.canvasGroup = controls.group;

    auto& input = controls.node->Add<PlayerControlInput>();
    input.RightFixedTouchField = kit::TouchArea(controls).Named("LookArea").Stretch().node->Add<FixedTouchField>();
    input.LeftJoystick = kit::Stick(controls).At(Anchor::BottomLeft, {56, 48}).joystick;

    auto& adaptive = controls.node->Add<AdaptivePlayerControl>();
    adaptive.movementGroup = fade;
    AddActionButtons(controls, adaptive);
    return controls;
}
