/*
 * Builds the part of the tutorial that lies on the screen: connectors on HUD controls, touch
 * hints, the text panel, the pointer overlay and the finger templates. A TutorialPointConnector
 * ties a node to a TutorialPointType, the same type by which a tutorial entry names its target.
 * AddTutorialToHud finds the controls by name with Require, so the HUD has to be built before it
 * runs.
 */
#include "engine/tween/Tweens.h"
#include "scenes/kit/GameKit.h"
#include "scenes/tutorial/TutorialScene.h"
#include "ui/pointers/PointerIcon.h"
#include "ui/pointers/PointerSystem.h"
#include "ui/tutorial/TutorialPointConnector.h"
#include "ui/tutorial/hints/Fingers.h"
#include "ui/tutorial/hints/TutorialPanelUISubscriber.h"
#include "ui/widgets/LineBreakerByCharacters.h"

namespace
{

using enum TutorialPointType;

/// A hand whose fingertip is at the node's own position.
Node& AddHand(kit::Slot slot, float size)
{
    const auto hand = kit::Picture(slot, "pictures/icons/finger.png", size).Named("Hand").At(Anchor::Center);
    // The pivot is the fingertip's place in the picture, as fractions of its width and height.
    // Position zero therefore puts the tip on the anchor, not the middle of the picture.
    hand.widget->SetPivot({0.39f, 0.96f}).SetAnchoredPosition({});
    return *hand.node;
}

/// `stroke` scales the finger's movement.
Template FingerTemplate(bool isSlider, float stroke)
{
    // Captures by copy because the builder can run after FingerTemplate has returned, when
    // references to its parameters would dangle.
    return {"Finger", [=](Node& root) {
                const auto spot = kit::Area(kit::On(root)).At(Anchor::Center, {0, -4}).Size(0, 0);
                // A canvas of its own, or the list that the control is in would cut it off.
                root.Add<Canvas>(gamekit::Order::Tutorial - 1);
                // Scaling this node shrinks the movement inside it and would shrink the hand too,
                // so the hand's size is divided by the same stroke. With a stroke of 0.25 the hand
                // is made 88 / 0.25 = 352 wide and appears as 88 again. A stroke of 0 is not
                // allowed.
                const auto scaled = kit::Area(spot).At(Anchor::Center).Size(0, 0);
                scaled.node->SetLocalScale(stroke);
                auto& cursor = root.Add<FingerCursor>();
                cursor.isSlider = isSlider;
                cursor.finger = AddHand(scaled, (isSlider ? 64 : 88) / stroke);
            }};
}

/// A ring to put a finger into, in which a hand shows the movement.
kit::ImagePart AddTouchHint(Node& control, TutorialPointType type, Vec2 from, Vec2 to)
{
    const ImageStyle style{.radius = ImageStyle::Round, .border = 6, .borderColor = Palette::Accent};
    const auto ring = kit::Shape(control, Palette::White.WithAlpha(0.25f), style).Named("TouchHint").Hidden();
    // Init is called by hand because the ring starts hidden. The connectors put straight on HUD
    // controls leave it out.
    ring.node->Add<TutorialPointConnector>(type).Init();
    const Ref hand = Widget::Of(AddHand(ring, 88));
    // Both places are offsets of the fingertip from the ring's center. The hand goes there and
    // back forever, so a full cycle lasts twice the duration of 1.
    Tweens::Between(hand, from, to, 1, [hand](Vec2 place) { hand->SetAnchoredPosition(place); })
        .With(Ease::InOutSine)
        .Looped(Tween::Forever, Looping::BackAndForth);
    return ring;
}

void AddPanel(Node& controls)
{
    const auto corner = kit::Area(controls).Named("TutorialPanel").Stretch();
    // The subscriber sits on the outer area and not on the card, so hiding the card does not
    // switch off the component that has to show it.
    auto& panel = corner.node->Add<TutorialPanelUISubscriber>();
    // Not a card: a finger on it must still turn the view.
    const auto card =
        kit::Column(corner, {.gap = 4, .padding = {16, 12}}).At(Anchor::TopRight, {22, 176}).Width(270).Hidden();
    kit::Shape(kit::On(card), Palette::Cream.WithAlpha(0.95f), {.radius = 18, .shadow = 7});
    panel.activePanel = card.node;
    panel.titleText = kit::Text(card, {}, TextStyles::Heading.Sized(22).Wrapped().Colored(Palette::Deep)).label;
    panel.descriptionText = kit::Text(card, {}, TextStyles::Paragraph.Sized(19)).label;
    panel.descriptionText->node->Add<LineBreakerByCharacters>();
}

/// An arrow that bobs over its point.
void BuildPointerIcon(Node& root)
{
    const auto spot = kit::Area(kit::On(root)).At(Anchor::Center).Size(0, 0);
    // A picture of 64 centered 44 above the spot leaves a gap of 44 - 32 = 12 between the arrow
    // and its point.
    const auto arrow = kit::Picture(spot, "pictures/icons/pointer.png", 64).At(Anchor::Center, {0, 44});
    // The tween is on the arrow and not on the root, so bobbing leaves the root's own position
    // alone.
    arrow.node->Add<TutorialCursorTween>();
    root.Add<PointerIcon>().image = arrow.image;
}

}

void AddTutorialToHud(Node& hud)
{
    hud.Require("UseButton").Add<TutorialPointConnector>(UseButton);
    hud.Require("Delivery").Add<TutorialPointConnector>(SkipDelivery);
    hud.Require("UIPriceSetterState").Add<TutorialPointConnector>(PriceSetterUI);
    // Two kinds of step point at the same panel, so its node carries one connector for each.
    for (const TutorialPointType type : {DeliveryShopUI, LicenseBuy})
        hud.Require("UIShopState").Add<TutorialPointConnector>(type);

    AddTouchHint(hud.Require("Joystick"), LeftJoystick, {0, -10}, {0, 70}).Stretch(-10);
    AddTouchHint(hud.Require("LookArea"), RotatePanel, {-70, 30}, {60, 30})
        .At(Anchor::Center, {280, 40})
        .Size(250, 250);
    AddPanel(hud.Require("Controls"));
}

Node& BuildPointerSystem(Node& root)
{
    const auto overlay = kit::Overlay(root, gamekit::Order::Hud + 1).Named("PointerSystem");
    auto& system = overlay.node->Add<PointerSystem>();
    system.canvasPoints = overlay.node;
    system.pointerPrefab = {"PointerIcon", BuildPointerIcon};
    return overlay;
}

void RegisterFingerTemplates()
{
    Templates::Register("FingerCursor", FingerTemplate(false, 0.25f));
    Templates::Register("FingerSlider", FingerTemplate(true, 1));
}
