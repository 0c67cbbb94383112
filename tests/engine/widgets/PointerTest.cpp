/*
 * Feeds touches, keys and text into the input queue and checks how widgets answer. Most tests go
 * through Send, which gives each touch a frame of its own, so a press has been handled before the
 * matching lift arrives. The fixture's button sits in a group at the top left, which leaves the
 * middle of the screen free for touches that should miss it.
 */
#include "engine/EngineTest.h"
#include "engine/input/Input.h"
#include "engine/scene/Screen.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/kit/Kit.h"

namespace
{

class PointerTest : public EngineTest
{
protected:
    static void Send(TouchPhase phase, Vec2 point, int finger = 0)
    {
        Input::Push(TouchEvent{phase, finger, point});
        Step();
    }

    // Asked anew for each touch, so it follows a part that has moved between the press and the
    // lift.
    static Vec2 CenterOf(const auto& part) { return part.widget->ScreenRect().Center(); }

    static void Tap(const auto& part)
    {
        Send(TouchPhase::Down, CenterOf(part));
        Send(TouchPhase::Up, CenterOf(part));
    }

    const kit::CanvasPart screen = kit::Overlay(kit::On(NewNode("Screen")));
    const kit::GroupPart group = kit::Group(screen);
    int clicks = 0;
    // Members are built in the order of declaration, so the screen, the group and the counter must
    // come before the button that uses them.
    const kit::ButtonPart button =
        kit::PrimaryButton(group, "Go").At(Anchor::TopLeft).OnClick(screen.node, [this] { ++clicks; });
};

TEST_F(PointerTest, AClickIsOneFingerGoingDownAndUpOnAUsableButton)
{
    Tap(button);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Widgets::HasFinger(0)) << "the lift must not reach the world either";

    Send(TouchPhase::Down, CenterOf(button), 1);
    // Finger 1 holds the button, so the whole tap of finger 0 neither clicks nor releases it.
    Tap(button);
    EXPECT_TRUE(button.button->IsPressed());
    Send(TouchPhase::Up, Screen::Center(), 1);
    EXPECT_FALSE(button.button->IsPressed());

    Send(TouchPhase::Down, Screen::Center());
    EXPECT_FALSE(Widgets::IsPointerOver());
    // Lifting over the button is no click when the press began elsewhere.
    Send(TouchPhase::Up, CenterOf(button));

    group.group->interactable = false;
    Tap(button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, TheTopmostTargetTakesThePress)
{
    const Vec2 point = CenterOf(button);
    kit::Shape(screen, Palette::Ink).Stretch();
    // The shape covers the button to the eye but is no pointer target, so the search goes on to
    // what lies beneath it.
    EXPECT_EQ(Widgets::At(point), button.widget);

    const auto below = kit::Backdrop(kit::Overlay(NewNode("Below"), -1));
    const auto above = kit::Overlay(NewNode("Above"), 1);
    const auto cover = kit::Backdrop(above);
    EXPECT_EQ(Widgets::At(point), cover.widget);
    above.canvas->SetEnabled(false);
    EXPECT_EQ(Widgets::At(point), button.widget);

    group.group->blocksPointers = false;
    // A group that does not block lets the point through to the canvas of order -1.
    EXPECT_EQ(Widgets::At(point), below.widget);
    group.group->blocksPointers = true;
    // A scale of 0 has no inverse, so a point cannot be mapped into the group; the search must
    // pass over it.
    group.node->SetLocalScale(0);
    EXPECT_EQ(Widgets::At(Screen::Center()), below.widget);
}

TEST_F(PointerTest, AHeldActionEndsWhenItsButtonGoes)
{
    InputAction use;
    use.Enable();
    button.button->action = use;

    Send(TouchPhase::Down, CenterOf(button));
    EXPECT_TRUE(use.IsPressed());
    button.Hidden();
    // Hiding ends the action at once, with no Step between, whereas after Destroy a Step comes
    // first.
    EXPECT_FALSE(use.IsPressed());
    // The finger has to lift before it can press again further down. This lift must not count as a
    // click.
    Send(TouchPhase::Up, CenterOf(button));

    button.node->SetActive(true);
    Send(TouchPhase::Down, CenterOf(button));
    EXPECT_TRUE(use.IsPressed());
    button.node->Destroy();
    Step();
    EXPECT_FALSE(use.IsPressed());
    Send(TouchPhase::Up, Screen::Center());
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, EnteringAChildEntersItsParentOnce)
{
    int entries = 0;
    const auto area = kit::TouchArea(screen).Size(400, 200);
    const auto child = kit::IconButton(area, "add");
    area.widget->parts.target->OnEnter.Subscribe(area.node, [&] { ++entries; });

    Send(TouchPhase::Down, CenterOf(child));
    // The finger leaves the child but stays within the area, which is 400 wide, so the area is not
    // entered a second time.
    Send(TouchPhase::Move, CenterOf(child) + Vec2(100, 0));
    EXPECT_EQ(entries, 1);
}

TEST_F(PointerTest, ASliderKeepsItsValueInRangeAndReportsOnlyChanges)
{
    const auto bar = kit::SliderBar(screen, 1, 8, 3);
    std::vector<float> reported;
    bar.slider->OnChanged.Subscribe(bar.node, [&](float value) { reported.push_back(value); });
    bar.slider->step = 0.5f;

    bar.slider->SetValue(3);
    bar.slider->SetRange(4, 8.2f);
    Send(TouchPhase::Down, bar.slider->ScreenPointOf(6.1f));
    Send(TouchPhase::Move, Screen::Size());
    bar.slider->SetValue(NAN);
    // Setting 3 again reports nothing, and the new range lifts 3 to 4. A press at 6.1 snaps to 6,
    // the drag past the end gives 8.2 although that is no multiple of the step, and NAN falls back
    // to the minimum.
    EXPECT_EQ(reported, (std::vector{4.0f, 6.0f, 8.2f, 4.0f}));
}

TEST_F(PointerTest, ExactlyOneTabIsOn)
{
    const auto bar = kit::TabBar(screen).Width(400);
    Node &firstPage = screen.node->Child("First"), &secondPage = screen.node->Child("Second");
    const auto first = kit::Tab(bar, "First", {}, firstPage), second = kit::Tab(bar, "Second", {}, secondPage);
    EXPECT_TRUE(firstPage.IsActive() && !secondPage.IsActive());

    Tap(second);
    // A second tap on the tab that is already on must not switch it off.
    Tap(second);
    EXPECT_TRUE(second.toggle->IsOn() && !first.toggle->IsOn());
    EXPECT_TRUE(secondPage.IsActive() && !firstPage.IsActive());
}

TEST_F(PointerTest, AFieldFiltersWhatIsTypedAndGivesTheKeyboardBack)
{
    const auto box = kit::InputBox(screen);
    box.field->digitsOnly = true;
    box.field->maxLength = 3;
    Tap(box);
    // The letter and the bad byte are dropped and the 4 exceeds the length, leaving 123. Left and
    // Backspace then remove the 2, and the 9 goes in its place. The literal is split because the
    // hex escape would otherwise swallow the digits after it.
    for (const InputEvent& event :
         std::initializer_list<InputEvent>{TextEvent{"1a\xFF"
                                                     "234"},
                                           KeyEvent{Key::Left, true}, KeyEvent{Key::Backspace, true}, TextEvent{"9"}})
        Input::Push(event);
    Step();
    EXPECT_EQ(box.field->Text(), "193");

    EXPECT_TRUE(Input::IsTyping());
    group.Hidden();
    // The field is a child of the screen and not of the group, so only hiding the screen ends the
    // typing.
    EXPECT_TRUE(Input::IsTyping());
    screen.Hidden();
    EXPECT_FALSE(Input::IsTyping());
}

}
