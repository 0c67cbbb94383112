/*
 * Builds the tutorial's steps, its tip banner and modal window, the line that shows the way, and
 * the closing camera flight. Entries lists the steps as data, each with the texts to show and, for
 * a task, the type of its target. AddTutorial puts connectors of the matching types on the store's
 * fixtures, while those for HUD controls are added by AddTutorialToHud. The manager receives the
 * list and the widgets, and shares its tip with the guide.
 */
#include "scenes/tutorial/TutorialScene.h"

#include "engine/render/CameraRig.h"
#include "engine/tween/Tweens.h"
#include "scenes/kit/GameKit.h"
#include "ui/tutorial/TutorialManager.h"
#include "ui/tutorial/guide/TutorialGuide.h"
#include "ui/tutorial/hints/TipLineVisualizer.h"
#include "ui/tutorial/hints/TutorialModal.h"
#include "ui/tutorial/hints/TutorialTip.h"

namespace
{

using enum TutorialPointType;

/// Inserting an entry shifts the saved index of everybody who is past it.
std::vector<TutorialData> Entries()
{
    // An entry with a modal window alone, used for the first and the last step.
    const auto say = [](std::string key) { return TutorialData{.modal = {std::move(key)}}; };
    // An entry with a target and a tip. The panel text may be left out, as it is for MoveSlider.
    const auto task = [](TutorialPointType type, std::string tip, std::string panel = {}) {
        return TutorialData{.tutorialPointType = type, .tip = {std::move(tip)}, .panel = {std::move(panel)}};
    };
    // The position in this list identifies a step, not its type: DeliveryShop occurs twice, first
    // to order goods and later for the license, with different texts.
    return {
        say("Welcome"),
        task(LeftJoystick, "Walk"),
        task(RotatePanel, "Look"),
        task(InteractBox, "TakeBox", "Box"),
        task(InteractStash, "Shelve", "Shelf"),
        task(Garbage, "Bin", "Bin"),
        task(PriceSetter, "PriceTag", "Price"),
        task(PriceSetterUI, "MoveSlider"),
        task(OpenClose, "OpenStore", "Open"),
        task(BoxOffice, "Register", "Sale"),
        task(DeliveryShop, "Terminal", "Order"),
        task(DeliveryShopUI, "OrderTab"),
        task(SkipDelivery, "SkipDelivery"),
        task(DeliveryShop, "TerminalAgain", "License"),
        task(LicenseBuy, "LicenseTab"),
        task(CameraBlend, "StoreView"),
        say("Farewell"),
    };
}

TutorialTip& AddTip(kit::Slot overlay)
{
    const auto banner =
        kit::Banner(overlay, {.padding = {18, 10}, .align = Align::Center}, Palette::Ink.WithAlpha(0.92f))
            .Named("Tip")
            .At(Anchor::Bottom, {0, 18})
            .MaxWidth(660)
            .Hidden();
    banner.image->style = {.radius = 22, .border = 3, .borderColor = Palette::Accent, .shadow = 8};
    gamekit::PopIn(banner);
    kit::Icon(banner, "lightbulb_outline", 36, Palette::Lemon);
    auto& tip = banner.node->Add<TutorialTip>();
    // No key is given yet. The tip keeps the localization component so that the text can change
    // from step to step.
    tip.localizationTipText = gamekit::Localize(kit::Text(banner, {}, TextStyles::Light.Sized(23).Wrapped()).label, {});
    return tip;
}

TutorialModal& AddModal(kit::Slot overlay)
{
    // There is no close button, so the button added at the end is the one this dialog offers for
    // going on.
    const auto dialog =
        gamekit::Dialog(overlay, {.title = "Tutorial/Title", .icon = "store", .width = 700, .hasClose = false})
            .Named("TutorialModal")
            .Hidden();
    gamekit::PopIn(dialog.frame);
    const auto pictures = kit::Row(dialog.body, {.gap = 8, .align = Align::Center});
    for (const char* picture : {"products/cereal", "icons/box", "icons/moodHappy", "icons/soft"})
        kit::Picture(pictures, fmt::format("pictures/{}.png", picture), 104);

    auto& modal = dialog.node->Add<TutorialModal>();
    modal.titleTextLocalization =
        gamekit::Localize(kit::Text(dialog.body, {}, TextStyles::Paragraph.Sized(26).Centered()).label, {});
    modal.doneButton = gamekit::PrimaryButton(dialog.body, "Tutorial/Go", "play_arrow").Width(340).button;
    return modal;
}

void AddWayLine(Node& node)
{
    auto& line = node.Add<LineRenderer>();
    line.color = Palette::Accent;
    line.width = 0.14f;
    line.level = true;
    line.dotSpacing = 0.36f;
    // Stays off until there is a way to show. The visualizer below is given the renderer to work
    // with.
    line.SetEnabled(false);
    node.Add<TipLineVisualizer>().line = line;
}

/// Glides from the delivery bay back to a view of the whole front.
class StoreView : public Behaviour
{
    void OnEnable() override
    {
        // Puts the camera at the start at once, so a repeated flight does not first show the view
        // where the last one ended.
        Fly(0);
        // WhileEnabled binds the flight to this component being enabled, so the callback does not
        // go on using `this` after it is switched off.
        Tweens::Between(WhileEnabled(), 0.0f, 1.0f, 6.5f, [this](float share) { Fly(share); }).With(Ease::InOutSine);
    }

    void Fly(float share)
    {
        // The position is set first because LookAt takes its direction from where the node then
        // stands. Halfway, at a share of 0.5, the camera is at (-0.25, 2.65, -8.5) and looks at
        // (-2.55, 1.3, -0.95).
        node->SetPosition(Lerp(Vec3(-3, 1.9f, -5.5f), Vec3(2.5f, 3.4f, -11.5f), share));
        node->LookAt(Lerp(Vec3(-4.6f, 0.4f, -1.9f), Vec3(-0.5f, 2.2f, 0), share));
    }
};

void AddStoreView(Node& node)
{
    // Deactivated before StoreView is added, so that OnEnable does not start the flight while the
    // scene is being built.
    node.SetActive(false).Add<VirtualCamera>().priority = 10;
    node.Add<StoreView>();
    node.Add<TutorialPointConnector>(CameraBlend).Init();
}

}

void AddTutorial(Node& root, Node& store, Node& player)
{
    store.Require("GarbageBin").Add<TutorialPointConnector>(Garbage);
    store.Require("OpenSign").Add<TutorialPointConnector>(OpenClose);
    store.Require("Checkout").Add<TutorialPointConnector>(BoxOffice);
    store.Require("Terminal").Add<TutorialPointConnector>(DeliveryShop);
    AddStoreView(root.Child("StoreView"));
    AddWayLine(player.Child("WayLine"));

    const auto overlay = kit::Overlay(root, gamekit::Order::Tutorial).Named("Tutorial");
    auto& manager = overlay.node->Add<TutorialManager>();
    manager.Tutorials = Entries();
    manager.tutorialTip = AddTip(overlay);
    manager.tutorialModal = AddModal(overlay);
    manager.guide = overlay.node->Add<TutorialGuide>();
    manager.guide->tip = manager.tutorialTip;
}
