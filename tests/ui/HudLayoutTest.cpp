#include "GameTest.h"
#include "app/localization/LocalizationSystem.h"
#include "engine/scene/Screen.h"
#include "engine/widgets/Covering.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Joystick.h"
#include "floor/input/AdaptivePlayerControl.h"
#include "ui/hud/DayNightSubscriber.h"
#include "ui/hud/DeliveryUISubscriber.h"
#include "ui/tutorial/hints/Pulses.h"

namespace
{

class HudLayoutTest : public GameTest, public testing::WithParamInterface<Vec2>
{
protected:
    HudLayoutTest()
    {
        Screen::SetSize(GetParam());
        Boot();
        RunFor(0.5);
    }

    /// Every button and the joystick, and the displays: the level, the clock, the balances, the delivery card.
    static std::vector<Ref<Node>> Pieces(Node& hud)
    {
        std::vector<Ref<Node>> pieces;
        for (const Ref<Button>& button : hud.GetAllInTree<Button>())
            pieces.push_back(button->node);
        for (const Ref<Joystick>& stick : hud.GetAllInTree<Joystick>())
            pieces.push_back(stick->node);
        for (const std::string_view display : {"Level", "Clock", "Balances", "DeliveryCard"})
            pieces.push_back(hud.Require(display));
        return pieces;
    }
};

/// In every language, with the box held or not, the use button at the top of its pulse or at rest, a delivery on its
/// way and the day's end waiting, no control, caption, key, badge or display of the HUD sits on another.
TEST_P(HudLayoutTest, NoControlCoversAnother)
{
    Node& hud = *Scenes::Find("HUD")->Root().Find("MainHud");
    Node& use = *hud.Find("UseButton");
    auto& adaptive = Find<AdaptivePlayerControl>();
    for (const std::string& language : LocalizationSystem::LocalizationFileNames())
        for (const AdaptiveUITypes state : {AdaptiveUITypes::Default, AdaptiveUITypes::CatchBox})
            for (const bool pulsing : {false, true})
            {
                LocalizationSystem::SetLanguage(language);
                adaptive.SwitchState(state);
                Find<DeliveryUISubscriber>().activeObject->SetActive(true);
                Find<DayNightSubscriber>().endDayButton->node->SetActive(true);
                if (pulsing)
                    use.Add<UI::Tutorial::TutorialBreatheAnimation>().PlayAnimation();
                RunFor(pulsing ? 1 : 0.3);
                ASSERT_TRUE(Find<DeliveryUISubscriber>().activeObject->IsActiveInHierarchy());
                ASSERT_TRUE(Find<DayNightSubscriber>().endDayButton->node->IsActiveInHierarchy());
                for (const std::string& covering : covering::Coverings(Pieces(hud)))
                    ADD_FAILURE() << covering << (pulsing ? ", pulsing" : "") << " in state " << int(state) << " in "
                                  << language;
                if (pulsing)
                    use.Require<UI::Tutorial::TutorialBreatheAnimation>().CallDestroy();
            }
}

std::string ScreenName(const testing::TestParamInfo<Vec2>& size)
{
    return fmt::format("{0}x{1}", size.param.x, size.param.y);
}

INSTANTIATE_TEST_SUITE_P(Screens, HudLayoutTest, testing::Values(Vec2(2400, 1080), Vec2(1280, 720), Vec2(1024, 768)),
                         ScreenName);

}
