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

INSTANTIATE_TEST_SUITE_P(Screens, HudTest, CheckedScreens(), ScreenName);

}
