/*
 * Builds the controls for playing by touch: a surface across the whole screen, a joystick at the
 * lower left and three action buttons at the lower right. They share one group, which the hud
 * stores so that it can switch them together, and it also keeps the node of each button. The
 * surface is made first so that the joystick and the buttons lie over it and get their touches
 * before it does.
 */
#include "second_game/scenes/screens/TouchControlsScreen.h"

#include "engine/widgets/kit/Kit.h"
#include "engine/widgets/text/Label.h"
#include "second_game/player/FirstPersonController.h"
#include "second_game/player/HeroPlayerScript.h"
#include "second_game/player/touch/SimpleJoystick.h"
#include "second_game/player/touch/TouchControl.h"
#include "second_game/player/touch/Touchpad.h"
#include "second_game/ui/GameCanvas.h"

namespace Quendal
{

namespace
{
void BuildJoystick(Node& controls)
{
    const auto area = kit::Area(controls).At(Anchor::BottomLeft).Size(340, 340);
    area.node->Add<EmptyGraphic>();
    SimpleJoystick& joystick = area.node->Add<SimpleJoystick>();
    const ImageStyle disc{.radius = ImageStyle::Round, .border = 3, .borderColor = Palette::White.WithAlpha(0.7f)};
    // Base and stick share one centre, so the stick rests in the middle. With 190 and 84 units
    // across, it has (190 - 84) / 2 = 53 units to move before it crosses the base's edge.
    joystick.JoystickBase =
        kit::Shape(area, Palette::Ink.WithAlpha(0.35f), disc).At(Anchor::Center, {0, -10}).Size(190, 190).image;
    joystick.Stick =
        kit::Shape(area, Palette::White.WithAlpha(0.9f), disc).At(Anchor::Center, {0, -10}).Size(84, 84).image;
}

// Connects press and release separately, for actions that last as long as the finger is down. The
// button starts hidden, and the returned node lets the hud show it when there is something to use.
Ref<Node> Held(const kit::ButtonPart& part, HeroPlayerScript& hero, auto down, auto up)
{
    part.button->OnPressed.Subscribe(&hero, down);
    part.button->OnReleased.Subscribe(&hero, up);
    return part.Hidden().node;
}
}

void BuildTouchControls(Node& layer, const ScreenWiring& wiring)
{
    GameCanvas& hud = wiring.hud;
    const auto controls = kit::Group(layer);
    hud.Panels_Mobile = {controls.node};

    const auto surface = kit::Area(controls).Stretch();
    surface.node->Add<EmptyGraphic>();
    surface.node->Add<Touchpad>();
    BuildJoystick(controls);

    hud.Button_Jump = kit::ActionButton(controls, "keyboard_double_arrow_up", "Jump", Palette::Teal, 80)
                          .At(Anchor::BottomRight, {28, 48})
                          .OnClick(wiring.hero.motor,
                                   [&hero = wiring.hero] {
                                       // Whether the hero is frozen is asked at the moment of the
                                       // click, as it changes during play.
                                       if (!hero.IsFrozen())
                                           hero.motor->Jump();
                                   })
                          .node;
    hud.Button_Interact =
        Held(kit::ActionButton(controls, "pan_tool", "Use", Palette::Accent, 124).At(Anchor::BottomRight, {136, 48}),
             wiring.hero, &HeroPlayerScript::PointerDown, &HeroPlayerScript::PointerUp);
    // It is centred above the Use button: 156 + 84 / 2 and 136 + 124 / 2 both give 198 units from
    // the right. If one moves or changes size, the other has to follow.
    hud.Button_GetProductBackToOrderBox = Held(
        kit::ActionButton(controls, "move_to_inbox", "Take back", Palette::Blue, 84)
            .At(Anchor::BottomRight, {156, 220}),
        wiring.hero, &HeroPlayerScript::PointerDownForGettingItemBack, &HeroPlayerScript::PointerUpForGettingItemBack);
}

}
