#include "FloorTest.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "floor/delivery/DeliveryShop.h"
#include "floor/player/Player.h"
#include "floor/player/PlayerControllerConfigurationSO.h"
#include "floor/player/PlayerLook.h"
#include "floor/selection/SelectionSystemController.h"

namespace
{

/// The player in the real store, standing where a person would and looking where a person would.
class ReachTest : public FloorTest
{
protected:
    ReachTest() { Boot(); }

    static Ref<Node> Selected()
    {
        const Ref<ISelectable> selection = Service<SelectionSystemController>().CurrentSelectable;
        return selection ? selection->Transform() : nullptr;
    }

    static void Tap(Key key)
    {
        Input::Push(KeyEvent{key, true});
        Step();
        Input::Push(KeyEvent{key, false});
        RunFor(0.5);
    }
};

TEST_F(ReachTest, ABoxAtTheFeetIsTakenWhileLookingDownAtIt)
{
    const auto box = AddOpenBox(Cereal);
    box->isOpen.Set(false);
    box->node->SetPosition({0, 0.5f, 4});
    RunFor(1);
    const Vec3 middle = box->node->Position();
    const float top = box->node->Require<Collider>().WorldBounds().max.y;
    // From beside it to a step away, aimed at the middle of its lid and at the lid's near edge.
    for (const float away : {0.35f, 0.6f, 0.9f, 1.2f})
        for (const float towards : {0.0f, 0.15f})
        {
            StandAt(middle + Axis::Forward * -away);
            LookAt(Vec3(middle.x, top, middle.z) + Axis::Forward * -towards);
            EXPECT_EQ(Selected(), box->node) << away << " m away, aimed " << towards << " m off the middle";
        }
    Tap(Key::E);
    EXPECT_EQ(Hands().currentObject, box);
}

TEST_F(ReachTest, TheBinOutsideTakesTheViewConeFromTheTerminalBesideItUntilThePlayerLooksAtTheTerminal)
{
    // Where a player stops when the hint sends them to the terminal: the bin beyond the window is in the same
    // direction, a little better in line with the view, and out of reach, so nothing is selected.
    Node& terminal = *Find<DeliveryShop>().node;
    StandAt({-2.65f, 0, 0.49f});
    LookAt(Eye() + Vec3(-1, 0, -0.05f));
    EXPECT_FALSE(Selected());
    LookAt(terminal.Position());
    EXPECT_EQ(Selected().Get(), &terminal);
}

}
