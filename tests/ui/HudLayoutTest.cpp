#include "GameTest.h"
#include "engine/scene/Screen.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Joystick.h"
#include "engine/widgets/text/Label.h"
#include "floor/input/AdaptivePlayerControl.h"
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

    /// What each control shows: its face, its caption and its key, each on the screen.
    static std::vector<std::pair<std::string, std::vector<Rect>>> Controls(Node& group)
    {
        std::vector<std::pair<std::string, std::vector<Rect>>> controls;
        for (const Ref<Button>& button : group.GetAllInTree<Button>())
        {
            if (!button->node->IsActiveInHierarchy())
                continue;
            std::vector<Rect> parts{Widget::Of(*button->node).ScreenRect()};
            for (const Ref<Label>& words : button->node->GetAllInTree<Label>())
                if (words->node->IsActiveInHierarchy() && !words->Text().empty())
                    parts.push_back(Widget::Of(*words->node).ScreenRect());
            for (const Ref<Widget>& part : button->node->GetAllInTree<Widget>())
                if (part->node != button->node && part->node->IsActiveInHierarchy())
                    parts.push_back(part->ScreenRect());
            controls.emplace_back(button->node->name, parts);
        }
        for (const Ref<Joystick>& stick : group.GetAllInTree<Joystick>())
            controls.emplace_back("Joystick", std::vector<Rect>{Widget::Of(*stick->node).ScreenRect()});
        return controls;
    }
};

std::string Describe(const Rect& rect)
{
    return fmt::format("{:.0f},{:.0f} to {:.0f},{:.0f}", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

/// With the box held or not, and with the use button at the top of its pulse or at rest, no control's face, caption
/// or key sits on another's.
TEST_P(HudLayoutTest, NoControlCoversAnother)
{
    Node& group = *Scenes::Find("HUD")->Root().Find("Controls");
    Node& use = *group.Find("UseButton");
    auto& adaptive = Find<AdaptivePlayerControl>();
    for (const AdaptiveUITypes state : {AdaptiveUITypes::Default, AdaptiveUITypes::CatchBox})
        for (const bool pulsing : {false, true})
        {
            adaptive.SwitchState(state);
            if (pulsing)
                use.Add<UI::Tutorial::TutorialBreatheAnimation>().PlayAnimation();
            RunFor(pulsing ? 1 : 0.3);
            const auto controls = Controls(group);
            for (std::size_t i = 0; i < controls.size(); ++i)
                for (std::size_t k = i + 1; k < controls.size(); ++k)
                    for (const Rect& a : controls[i].second)
                        for (const Rect& b : controls[k].second)
                            EXPECT_FALSE(a.Overlaps(b))
                                << controls[i].first << " at " << Describe(a) << " and " << controls[k].first << " at "
                                << Describe(b) << (pulsing ? ", pulsing" : "") << " in state " << int(state);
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
