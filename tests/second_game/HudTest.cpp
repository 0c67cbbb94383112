#include "engine/scene/Screen.h"
#include "engine/widgets/Covering.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "second_game/TownTest.h"
#include "second_game/player/touch/SimpleJoystick.h"
#include "second_game/ui/GameCanvas.h"
#include "second_game/ui/TargetPointer.h"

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

/// With the touch controls that show together, holding a box or looking at a shelf, a warning and a money change
/// flashing, an item's hint and the placing buttons up, no button's face, caption or key, nor the joystick, the
/// purse, the clock, the bars, the map or any message, sits on another; neither while the messages swell in nor once
/// they have.
TEST_P(HudTest, NoTouchControlCoversAnother)
{
    Screen::SetSize(GetParam());
    Enter(ControllerType::Mobile);
    std::vector<Ref<Node>> pieces;
    for (const Ref<Button>& button : Hud().Panel_GameUI->GetAllInTree<Button>())
        if (!button->node->IsInside(*Hud().MapPanel))
            pieces.push_back(button->node);
    for (const Ref<SimpleJoystick>& joystick : Hud().Panel_GameUI->GetAllInTree<SimpleJoystick>())
        pieces.push_back(joystick->JoystickBase->node);
    for (const Ref<Node>& display : HudDisplays())
        if (display->IsInside(*Hud().Panel_GameUI) && !display->IsInside(*Hud().MapPanel) &&
            std::ranges::find(pieces, display) == pieces.end())
            pieces.push_back(display);
    pieces.push_back(Hud().Text_Info->node->Parent());

    // Holding a box hides the grab hint, since the eyes then see no shelf to grab.
    for (const bool isHoldingBox : {true, false})
    {
        Hud().Button_Interact->SetActive(true);
        Hud().Button_GetProductBackToOrderBox->SetActive(isHoldingBox);
        if (isHoldingBox)
            Hud().Hide_GrabbingHint();
        else
            Hud().Show_GrabbingHint();
        Inventory().Panel_LocatingInfo->SetActive(true);
        Hud().Show_WarningShort("Press to pick up the Milk Box");
        Hud().ShowWarningPanel("You do not have enough money for this", false);
        Hud().Show_SpendGet(-1250);
        // The messages swell most 0.15 s after they show, and are at rest by 0.3 s.
        for (const char* when : {"swelling", "at rest"})
        {
            RunFor(0.15);
            for (const Ref<Node>& message : {Hud().Panel_WarningPanel, Hud().Panel_SpendGetNotification})
                ASSERT_TRUE(message->IsActiveInHierarchy()) << message->name;
            for (const std::string& covering : covering::Coverings(pieces))
                ADD_FAILURE() << covering << ", " << when << (isHoldingBox ? ", holding a box" : ", at a shelf");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, HudTest, CheckedScreens(), ScreenName);

}
