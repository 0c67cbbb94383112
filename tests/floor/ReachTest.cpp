#include "FloorTest.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "floor/delivery/DeliveryShop.h"
#include "floor/player/Player.h"
#include "floor/racks/InteractablePriceUI.h"
#include "floor/selection/SelectionSystemController.h"
#include "ui/windows/HudManager.h"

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

    static void Press(Key key, double seconds)
    {
        Input::Push(KeyEvent{key, true});
        RunFor(seconds);
        Input::Push(KeyEvent{key, false});
        RunFor(0.5);
    }

    static void Tap(Key key) { Press(key, 1 / 60.0); }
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

TEST_F(ReachTest, WithABoxInHandsEveryShelfIsFilledFromBeforeItAndItsTagRefuses)
{
    const std::pair<const char*, const char*> kinds[] = {
        {"rackShelvingSmall", Cereal},     {"rackShelvingBig", Cereal},       {"rackDrinksSmall", Cola},
        {"rackDrinksBig", Cola},           {"rackFridgeSmall", "product7"},   {"rackFridgeBig", "product7"},
        {"rackProduceSmall", "product19"}, {"rackProduceBig", "product19"},   {"rackBakerySmall", "product37"},
        {"rackBakeryBig", "product37"},    {"rackFreezerSmall", "product13"}, {"rackFreezerBig", "product13"}};
    for (const auto& [kind, product] : kinds)
    {
        RackGroup& rack = RackGroup::Create(Record(kind), {.position = Vec3(4, 0, 8)});
        // As a rack box does, wait for the rack to give its shelves their storage type.
        ASSERT_TRUE(RunUntil([&] { return rack.IsInited; }));
        for (const Ref<InteractableStash>& shelf : rack.InteractableStashes)
        {
            // The tag shows once the shelf holds something.
            const Task<> filling = shelf->SetInteractableBox(AddOpenBox(product, 1));
            ASSERT_TRUE(RunUntil([&] { return filling.IsDone(); }));
            const auto box = AddOpenBox(product, Record(product).countOnStack);
            Hands().CatchObject(*box);
            RunFor(1);
            const Node& tag = *shelf->interactablePriceUI->node;
            const Bounds room = shelf->node->Require<Collider>().WorldBounds();
            const Vec3 out = glm::normalize(Flat(shelf->standPoint->Position() - shelf->node->Position()));
            const Vec3 front = room.Center() + out * room.Size().z / 2.0f;
            for (const float away : {0.4f, 1.0f})
            {
                const std::string where = fmt::format("{} {}, {} m away", kind, shelf->node->name, away);
                StandAt(Vec3(front.x, 0, front.z) + out * away);
                LookAt(tag.Position());
                EXPECT_EQ(Selected().Get(), &tag) << where;
                Tap(Key::E);
                EXPECT_FALSE(Service<HudManager>().IsIn("UIPriceSetterState")) << where;

                const int before = shelf->GetCountProductInStash();
                LookAt(front);
                EXPECT_EQ(Selected(), shelf->node) << where;
                Press(Key::E, 0.5);
                EXPECT_GT(shelf->GetCountProductInStash(), before) << where;
            }
            Hands().DropCurrentObject();
            box->Discard();
        }
        rack.node->Destroy();
        RunFor(0.5);
    }
}

TEST_F(ReachTest, GoodsShelvedFromABoxInTheHandsLookLikeTheShelfsOwn)
{
    // The box in the hands is drawn over everything, and the shelf shakes when the player presses on it.
    RackGroup& rack = AddRack({4, 0, 8});
    const Ref<InteractableStash> shelf = rack.InteractableStashes[1];
    const auto box = AddOpenBox(Cereal);
    Hands().CatchObject(*box);
    RunFor(1);
    const Vec3 out = glm::normalize(Flat(shelf->standPoint->Position() - shelf->node->Position()));
    const Bounds room = shelf->node->Require<Collider>().WorldBounds();
    const Vec3 front = room.Center() + out * room.Size().z / 2.0f;
    StandAt(Vec3(front.x, 0, front.z) + out * 0.6f);
    LookAt(front);
    ASSERT_EQ(Selected(), shelf->node);
    Input::Push(KeyEvent{Key::E, true});
    RunFor(1);
    ASSERT_GE(shelf->GetCountProductInStash(), 3);
    for (const Ref<Node>& unit : shelf->node->Children())
    {
        if (!unit->Get<StoreProductObject>())
            continue;
        unit->ForEachInTree([&](Node& part) { EXPECT_EQ(part.GetLayer(), shelf->node->GetLayer()) << part.name; });
        EXPECT_LT(glm::distance(unit->LocalScale(), Vec3(1)), 1e-4f) << unit->name;
    }
    Input::Push(KeyEvent{Key::E, false});
}

}
