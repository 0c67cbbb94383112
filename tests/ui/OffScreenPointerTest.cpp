/*
 * Moves a Pointer's node about and reads back the one PointerIcon that appears for it: its place
 * on the screen, its turn, its growth and its lifetime.
 */
#include "GameTest.h"
#include "engine/scene/Screen.h"
#include "engine/widgets/Widget.h"
#include "ui/pointers/Pointer.h"
#include "ui/pointers/PointerIcon.h"
#include "ui/pointers/PointerSystem.h"

class OffScreenPointer : public GameTest
{
protected:
    OffScreenPointer()
    {
        Screen::SetSize({1920, 1080});
        BootServices();
        NewNode("Eye").Add<Camera>().priority = 100;
    }
};

TEST_F(OffScreenPointer, SitsOnItsTargetOrOnTheCircleAtItsSide)
{
    struct Case
    {
        Vec3 target;
        Vec2 pixel;
        float turn;
    };
    Node& target = *NewNode("Target").Add<Pointer>().node;
    // Off the screen the icon lies 520 pixels from the centre at (960, 540): 960 + 520 = 1480 on
    // one side, 960 - 520 = 440 on the other. The last two targets lie behind the eye and right at
    // it, where a plain projection gives no usable place.
    for (const auto& [position, pixel, turn] :
         {Case{Camera::Main()->ScreenToWorld({100, 200}, 5), {100, 200}, 0}, Case{{9, 0, 1}, {1480, 540}, 90},
          Case{{0, 9, 1}, {960, 1060}, 180}, Case{{-0.1f, 0, -5}, {440, 540}, 270}, Case{{0, 0, 0}, {960, 540}, 90}})
    {
        target.SetPosition(position);
        Step();
        Node& icon = *Find<PointerIcon>().node;
        EXPECT_NEAR_VEC(Widget::Of(icon).ScreenPosition(), pixel, 0.5f);
        EXPECT_LT(AngleBetween(icon.LocalRotation(), Euler(0, 0, turn)), 0.5f);
    }
}

TEST_F(OffScreenPointer, HasOneIconForAsLongAsItIsEnabled)
{
    Pointer& pointer = NewNode("Target").Add<Pointer>();
    // The pointer is listed without this call, as the first test shows, so a second entry must not
    // bring a second icon.
    Find<PointerSystem>().AddToList(pointer);
    RunFor(0.3);
    ASSERT_EQ(Scenes::FindAll<PointerIcon>().size(), 1u);
    EXPECT_EQ(Find<PointerIcon>().node->LocalScale().x, 1);

    pointer.SetEnabled(false);
    pointer.SetEnabled(true);
    Step();
    ASSERT_EQ(Scenes::FindAll<PointerIcon>().size(), 1u);
    // The scale had reached 1 before, so a small one means that the growth began anew.
    EXPECT_LT(Find<PointerIcon>().node->LocalScale().x, 0.2f);

    pointer.node->Destroy();
    Step(3);
    EXPECT_TRUE(Scenes::FindAll<PointerIcon>().empty());
}
