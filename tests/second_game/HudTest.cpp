#include "engine/scene/Screen.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "second_game/TownTest.h"
#include "second_game/player/touch/SimpleJoystick.h"
#include "second_game/ui/GameCanvas.h"

namespace Quendal
{

class HudTest : public TownTest, public testing::WithParamInterface<Vec2>
{
};

/// The map leaves the minimap's buttons free, and must hide none of the others that can be showing.
TEST_P(HudTest, TheOpenMapCoversNoTouchControl)
{
    Screen::SetSize(GetParam());
    Enter(ControllerType::Mobile);
    Hud().ToogleMap();
    Step();
    ASSERT_TRUE(Hud().MapPanel->IsActiveInHierarchy());
    for (const Ref<Node>& control :
         {Hud().Button_Interact, Hud().Button_GetProductBackToOrderBox, Hud().Text_GrabHint->node->Parent()})
        control->SetActive(true);

    const Rect map = Widget::Of(Hud().MapPanel->Require("Frame")).ScreenRect();
    std::vector<Ref<Node>> controls;
    for (const Ref<Button>& button : Hud().Panel_GameUI->GetAllInTree<Button>())
        if (!button->node->IsInside(*Hud().MapPanel))
            controls.push_back(button->node);
    for (const Ref<SimpleJoystick>& joystick : Hud().Panel_GameUI->GetAllInTree<SimpleJoystick>())
        controls.push_back(joystick->JoystickBase->node);
    ASSERT_EQ(controls.size(), 10u)
        << "Jump, Use, Take back, Grab, the menu's three, the minimap's two and the joystick";
    for (const Ref<Node>& control : controls)
    {
        const Rect rect = Widget::Of(*control).ScreenRect();
        EXPECT_FALSE(rect.Overlaps(map)) << control->name << " at " << Describe(rect) << " under the map at "
                                         << Describe(map);
    }
}

/// With every touch control showing that can, no button's face or caption, nor the joystick, sits on another's.
TEST_P(HudTest, NoTouchControlCoversAnother)
{
    Screen::SetSize(GetParam());
    Enter(ControllerType::Mobile);
    for (const Ref<Node>& control : {Hud().Button_Interact, Hud().Button_GetProductBackToOrderBox})
        control->SetActive(true);
    Step();

    std::vector<std::pair<std::string, std::vector<Rect>>> controls;
    for (const Ref<Button>& button : Hud().Panel_GameUI->GetAllInTree<Button>())
    {
        if (!button->node->IsActiveInHierarchy() || button->node->IsInside(*Hud().MapPanel))
            continue;
        std::vector<Rect> parts;
        for (const Ref<Widget>& part : button->node->GetAllInTree<Widget>())
            if (part->node->IsActiveInHierarchy())
                parts.push_back(part->ScreenRect());
        controls.emplace_back(button->node->name, parts);
    }
    for (const Ref<SimpleJoystick>& joystick : Hud().Panel_GameUI->GetAllInTree<SimpleJoystick>())
        controls.emplace_back("joystick", std::vector<Rect>{Widget::Of(*joystick->JoystickBase->node).ScreenRect()});
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t k = i + 1; k < controls.size(); ++k)
            for (const Rect& a : controls[i].second)
                for (const Rect& b : controls[k].second)
                    EXPECT_FALSE(a.Overlaps(b)) << controls[i].first << " at " << Describe(a) << " and "
                                                << controls[k].first << " at " << Describe(b);
}

INSTANTIATE_TEST_SUITE_P(Screens, HudTest, CheckedScreens(), ScreenName);

}
