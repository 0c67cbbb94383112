/*
 * Plays through moments where two activities on the shop floor overlap, such as a key pressed
 * during a sale, behind an open window, in a pause or while a rack is being moved, and checks that
 * the player still has a way on. The fixture's helpers put a box in the hands or an object in view
 * and turn keys and taps into input events, while widget buttons are pressed by calling their
 * handlers. The usual order is to aim, let the selection settle, open the window or start the
 * move, press the key, undo, and let time run before checking. Two checks recur: the mode is
 * PlayerControlState again, and the drop button agrees with the hands.
 */
#include "LookInput.h"
#include "app/pause/GamePause.h"
#include "app/refs/InteractableHandlerRef.h"
#include "characters/TradeTest.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/Button.h"
#include "floor/boxes/InteractableProductsBox.h"
#include "floor/checkout/BoxOfficeUI.h"
#include "floor/delivery/DeliveryModule.h"
#include "floor/input/AdaptivePlayerControl.h"
#include "floor/interaction/InteractableHandler.h"
#include "floor/placement/MoveObjectUI.h"
#include "floor/placement/ObjectPlaceable.h"
#include "floor/placement/ObjectPlacerController.h"
#include "floor/player/Player.h"
#include "floor/player/PlayerControllerConfigurationSO.h"
#include "floor/player/PlayerLook.h"
#include "floor/racks/RacksModule.h"
#include "floor/selection/SelectionSystemController.h"
#include "floor/states/GameplayStateMachine.h"
#include "floor/states/MiniGameState.h"
#include "floor/states/PlayerControlState.h"
#include "ui/hud/UIPriceSetter.h"
#include "ui/shop/UIShop.h"
#include "ui/widgets/UIFadeController.h"
#include "ui/windows/HudManager.h"
#include "ui/windows/UIManager.h"

namespace
{

using Systems::InteractionSystem::InteractableHandler;

class InteractionTest : public TradeTest
{
protected:
    // Each accessor asks for its service anew on every call, so no reference is kept in the
    // fixture.
    static InteractableHandler& Hands() { return Service<InteractableHandlerRef>().Value(); }
    static ObjectPlacerController& Placer() { return Service<ObjectPlacerController>(); }
    static GameplayStateMachine& Modes() { return Service<GameplayStateMachine>(); }
    static std::vector<Ref<RackGroup>> Racks() { return Service<RacksModule>().GetSceneRackGroups(); }

    /// A closed box of cereal, in the hands.
    static Ref<InteractableProductsBox> HoldBox()
    {
        const Node& body = *Find<Player>().node;
        // The box is delivered one unit ahead of the player, and two frames run before the hands
        // catch it.
        const auto box = Service<DeliveryModule>().DeliveryProductBox(StoreProductConfigs::GetStoreProduct(Cereal),
                                                                      body.Position() + body.Forward(), {});
        Step(2);
        Hands().CatchObject(*box);
        RunFor(0.7);
        return box;
    }

    /// A closed box of cereal on the floor before the player, selected.
    static Ref<InteractableProductsBox> BoxInView()
    {
        Node& body = *Find<Player>().node;
        body.SetPosition({0, body.Position().y, 3});
        RunFor(0.5);
        // The box starts 0.3 above a floor spot 1.2 ahead of the player. The second that runs
        // afterwards lets it come to rest, so the view is aimed at where it lies and not at where
        // it was delivered.
        const Vec3 spot = Flat(body.Position() + body.Forward() * 1.2f);
        const auto box = Service<DeliveryModule>().DeliveryProductBox(StoreProductConfigs::GetStoreProduct(Cereal),
                                                                      spot + Axis::Up * 0.3f, {});
        RunFor(1);
        TurnViewTowards(box->node->Position());
        // The selection follows the view over later frames, so it is polled for up to two seconds.
        // A failure is only an EXPECT, because a fatal googletest assertion cannot stand in a
        // function that returns a value; the calling test therefore runs on.
        const bool selected = RunUntil(
            [&] {
                const Ref<ISelectable> selection = Service<SelectionSystemController>().CurrentSelectable;
                return selection && selection->Transform() == box->node;
            },
            2);
        EXPECT_TRUE(selected);
        return box;
    }

    /// The player before the counter, which the view selects.
    static void CounterInView()
    {
        Node& body = *Find<Player>().node;
        // The offset is in the counter's own space, so the spot stays on the same side of it
        // however the counter is turned. Only x and z are taken over; the player keeps the height
        // of the body.
        const Vec3 front = Counter().node->ToWorld({0, 0, -1.6f});
        body.SetPosition({front.x, body.Position().y, front.z});
        RunFor(0.5);
        TurnViewTowards(Counter().node->Position());
        const bool selected = RunUntil(
            [] {
                // Nothing may be selected yet while the view is still turning, so the reference is
                // tested before its node is compared.
                const Ref<ISelectable> selection = Service<SelectionSystemController>().CurrentSelectable;
                return selection && selection->Transform() == Counter().node;
            },
            2);
        EXPECT_TRUE(selected);
    }

    static void Click(std::string_view name)
    {
        // The handler runs without any pointer event, so the position of the button on the screen
        // plays no part. The second afterwards gives the window time to open or close.
        Scenes::FindNode(name)->Require<Button>().OnClick();
        RunFor(1);
    }

    static void Press(Key key)
    {
        // A frame runs between press and release, so the two never arrive together; the release is
        // followed by 0.3 seconds in which its effects can show.
        Input::Push(KeyEvent{key, true});
        Step();
        Input::Push(KeyEvent{key, false});
        RunFor(0.3);
    }

    static void Tap(Vec3 point)
    {
        // The point is projected once, before the press, so press and release fall on the same
        // pixel even if the camera moves in between. It has to lie in the main camera's view to be
        // hit.
        const Vec2 at(Camera::Main()->WorldToScreen(point));
        Input::Push(TouchEvent{TouchPhase::Down, 0, at});
        Step();
        Input::Push(TouchEvent{TouchPhase::Up, 0, at});
        Step();
    }

    /// The context buttons suit the hands: the drop button is there exactly while a box is held.
    static bool ButtonsSuitTheHands()
    {
        // Equality catches both mistakes: a drop button shown with empty hands, and one missing
        // while a box is held.
        return Service<HudManager>().AdaptivePlayerControl->dropObject->IsActive() == Hands().IsHandBusy();
    }
};

// Runs once for each key listed at the end of the file, so a failure names the key that disturbed
// the sale.
class KeysAtTheRegister : public InteractionTest, public testing::WithParamInterface<Key>
{
};

TEST_P(KeysAtTheRegister, LeaveTheSaleAndTheWayOutAsTheyWere)
{
    AddRack(1);
    SendCustomer(1);
    // The box is taken before the register, so the key pressed during the sale finds the hands
    // full.
    HoldBox();
    Counter().Interact();
    // Fatal on failure, because the tap below reads the first active product, which needs the sale
    // to be at the scanning stage.
    ASSERT_TRUE(RunUntilStage(Stage::Scanning));
    RunFor(0.5);

    Press(GetParam());
    // After the key, one tap on a product must still carry the sale on to the payment.
    Tap(Counter().CurrentActiveProducts.at(0)->node->Position());
    EXPECT_TRUE(RunUntilStage(Stage::PaymentOffered));
    Find<BoxOfficeUI>().buttonExit->OnClick();
    RunFor(1);
    EXPECT_TRUE(Modes().IsIn<PlayerControlState>());
    EXPECT_TRUE(ButtonsSuitTheHands());
}

/// The HUD buttons that open a window over the floor.
class TheUseKeyBehindAWindow : public InteractionTest, public testing::WithParamInterface<const char*>
{
};

TEST_P(TheUseKeyBehindAWindow, LeavesTheRegisterToBeTaken)
{
    // The counter is selected before the window opens, so the use key has something behind the
    // window that it could wrongly take.
    CounterInView();
    Click(GetParam());
    // Shows that the button did lead away from the plain HUD; otherwise the key press would not
    // happen behind a window at all.
    ASSERT_FALSE(Service<UIManager>().IsIn("UIHudState"));
    Press(Key::E);
    Click("Close");
    ASSERT_TRUE(Service<UIManager>().IsIn("UIHudState"));
    EXPECT_TRUE(Modes().IsIn<PlayerControlState>());
    // The key pressed behind the window must not have manned the counter, neither at once nor
    // after the window closed.
    EXPECT_FALSE(Counter().HaveSeller);

    // The same key now takes the register, which shows that the counter was within reach all along
    // and that the earlier press left it usable.
    Press(Key::E);
    EXPECT_TRUE(Modes().IsIn<MiniGameState>());
}

TEST_F(InteractionTest, TheShopOpenedFromTheRegisterStillLetsThePlayerLeaveIt)
{
    Counter().Interact();
    RunFor(0.5);
    Press(Key::B);
    // Whether the shop opens from the register is left open. If it does, it is closed first; in
    // both cases the register's exit button must lead back to the floor.
    if (Service<UIManager>().IsIn("UIShopState"))
    {
        Find<UIShop>().node->Find("Close")->Require<Button>().OnClick();
        RunFor(1);
    }
    Find<BoxOfficeUI>().buttonExit->OnClick();
    RunFor(1);
    EXPECT_TRUE(Modes().IsIn<PlayerControlState>());
}

TEST_F(InteractionTest, TheUseKeyBehindThePriceSetterLeavesTheButtonsSuitingTheHands)
{
    RackGroup& rack = AddRack(2);
    // With a box selected, the use key has something to pick up behind the price setter.
    BoxInView();
    rack.InteractableStashes.front()->PriceInteract();
    RunFor(0.5);
    ASSERT_TRUE(Service<HudManager>().IsIn("UIPriceSetterState"));
    Press(Key::E);
    Service<HudManager>().PriceSetter->confirmButton->OnClick();
    RunFor(1);
    EXPECT_TRUE(ButtonsSuitTheHands());
}

TEST_F(InteractionTest, TheShopKeyBehindThePriceSetterKeepsTheShopShut)
{
    RackGroup& rack = AddRack(2);
    rack.InteractableStashes.front()->PriceInteract();
    RunFor(0.5);
    Press(Key::B);
    // Checked while the price setter is still up, before confirming it could change the window.
    EXPECT_FALSE(Service<UIManager>().IsIn("UIShopState"));
    Service<HudManager>().PriceSetter->confirmButton->OnClick();
    RunFor(1);
    EXPECT_TRUE(Modes().IsIn<PlayerControlState>());
    // Besides the mode, the movement controls must be back, since a player in the right mode
    // without them could not walk on by touch.
    EXPECT_TRUE(Service<HudManager>().AdaptivePlayerControl->movementGroup->node->IsActive());
    EXPECT_TRUE(ButtonsSuitTheHands());
}

TEST_F(InteractionTest, TheUseKeyInAPauseLeavesTheButtonsSuitingTheHands)
{
    BoxInView();
    Press(Key::Escape);
    ASSERT_TRUE(GamePause::Pause());
    // Both keys are pressed while the game is paused and a box is selected. The test allows the
    // box to be taken or left, as long as the buttons agree with the outcome once play resumes.
    Press(Key::E);
    Press(Key::G);
    Press(Key::Escape);
    RunFor(1);
    EXPECT_TRUE(ButtonsSuitTheHands());
    // Ends with empty hands in either case: a held box is dropped, and hands that are already
    // empty stay so.
    Press(Key::G);
    EXPECT_FALSE(Hands().IsHandBusy());
}

TEST_F(InteractionTest, TheUseButtonWhileARackIsMovedLeavesTheButtonsSuitingTheHands)
{
    BoxInView();
    RackGroup& rack = AddRack(0, Find<Player>().node->Position() + Vec3(1.5f, 0, 0));
    RunFor(0.5);
    Placer().SetObjectForPlacement(rack.node->Require<ObjectPlaceable>());
    RunFor(0.5);
    Press(Key::E);
    // Passing null ends the move, after which the HUD has to settle into a state that fits
    // whatever the use key did meanwhile.
    Placer().SetObjectForPlacement(nullptr);
    RunFor(1);
    EXPECT_TRUE(ButtonsSuitTheHands());
}

TEST_F(InteractionTest, TheMoveKeyWithABoxInTheHandsLeavesTheButtonsSuitingTheHands)
{
    const Node& body = *Find<Player>().node;
    TurnViewTowards(Flat(body.Position() + body.Forward() * 2.0f));
    HoldBox();
    // Counts the notices that a move has ended: isMoving false adds 1 and true adds 0, so a start
    // leaves the count alone.
    int ends = 0;
    Placer().OnObjectPlaceState.Subscribe(&Placer(), [&ends](bool isMoving) { ends += !isMoving; });
    Press(Key::F); // At the floor, which is not moved: a moving that is not there ends.
    ASSERT_EQ(ends, 1);
    EXPECT_TRUE(ButtonsSuitTheHands());

    // The rack is set on the floor spot aimed at before, so the same key now finds something it
    // can move.
    RackGroup& rack = AddRack(0, Flat(body.Position() + body.Forward() * 2.0f));
    RunFor(0.5);
    TurnViewTowards(rack.node->Position() + Axis::Up);
    Press(Key::F);
    ASSERT_EQ(Placer().CurrentPlaceableObject, rack.node->Get<ObjectPlaceable>());
    Placer().SetObjectForPlacement(nullptr);
    // Moving a rack with a box in the hands must not cost the player the box.
    EXPECT_TRUE(Hands().IsHandBusy());
    EXPECT_TRUE(ButtonsSuitTheHands());
}

TEST_F(InteractionTest, TheShopKeyInTheShopLeavesOneCloseToWalkOn)
{
    Press(Key::B);
    // The second press comes while the shop is already open. It must neither shut the shop nor
    // stack another opening on it, so that a single Close is enough to leave.
    Press(Key::B);
    ASSERT_TRUE(Service<UIManager>().IsIn("UIShopState"));
    Find<UIShop>().node->Find("Close")->Require<Button>().OnClick();
    RunFor(1);
    EXPECT_FALSE(Service<UIManager>().IsIn("UIShopState"));
    EXPECT_TRUE(Modes().IsIn<PlayerControlState>());
}

// In a pause no physics step runs, so a rack lifted then never learns what stands where it is shown.
TEST_F(InteractionTest, TheMoveKeyInAPauseLeavesTheRacksWhereTheyStand)
{
    // The second rack stands 1.4 behind the first, and the player looks from z 6.7 at the floor
    // under it. The front rack is hit first and gets lifted, but the spot where it would be put
    // down lies inside the other.
    RackGroup& front = AddRack(0, {4, 0, 8});
    AddRack(0, {4, 0, 9.4f});
    Node& body = *Find<Player>().node;
    body.SetPosition({4, body.Position().y, 6.7f});
    TurnViewTowards({4, 0, 9.4f});
    RunFor(1);

    Press(Key::Escape);
    ASSERT_TRUE(GamePause::Pause());
    Press(Key::F);
    // The first press may lift the rack and the second may put it down, both before any physics
    // step has run.
    Press(Key::F);
    Press(Key::Escape);
    RunFor(0.5);
    // Two outcomes are accepted: the rack is still being moved, or it stands exactly where it
    // stood.
    EXPECT_TRUE(Placer().CurrentPlaceableObject || front.node->Position() == Vec3(4, 0, 8))
        << "put down inside the rack behind it";

    // Ends a move that may still be going and resets the position, so the second half starts alike
    // after either outcome.
    Placer().SetObjectForPlacement(nullptr);
    front.node->SetPosition({4, 0, 8});
    RunFor(0.5);
    // The counter-check outside the pause: the same view does lift the front rack, and once
    // physics runs the spot is refused. Without this, the first half could pass simply because the
    // key reached nothing.
    Press(Key::F);
    ASSERT_EQ(Placer().CurrentPlaceableObject, front.node->Get<ObjectPlaceable>())
        << "the view falls on the front rack";
    EXPECT_FALSE(Placer().CurrentPlaceableObject->CanPlaced()) << "where the view meets the floor stands the other";
}

// The move panel goes with the end of the move: a second key that comes in the next frame finds nothing to sell.
TEST_F(InteractionTest, TheSellKeyTwiceSellsOnce)
{
    RackGroup& rack = AddRack(0, {4, 0, 8});
    // The balance is read before the sale, so a rack sold twice would show as two prices on top of
    // it.
    const int price = rack.RackStruct.basicPrice().ToInt(), before = Money();
    Placer().SetObjectForPlacement(rack.node->Require<ObjectPlaceable>());
    RunFor(0.5);
    // Each pass takes two frames, one for the press and one for the release, so the second press
    // arrives two frames after the first, before any longer wait could tidy up.
    for (int time = 0; time < 2; ++time)
    {
        Input::Push(KeyEvent{Key::Delete, true});
        Step();
        Input::Push(KeyEvent{Key::Delete, false});
        Step();
    }
    RunFor(0.5);
    EXPECT_EQ(Money(), before + price);
    EXPECT_TRUE(Racks().empty());
}

// Chooses the window that the parameterised test below opens and closes.
enum class Window
{
    Shop,
    PriceSetter
};

class TheMoveKeyBehind : public InteractionTest, public testing::WithParamInterface<Window>
{
protected:
    // The price setter is opened from the first stash of the first rack, so a rack must have been
    // added before this is called.
    static void Open(Window window)
    {
        if (window == Window::Shop)
            Press(Key::B);
        else
            Racks().front()->InteractableStashes.front()->PriceInteract();
        RunFor(0.5);
    }

    // The price setter is confirmed only while it is still the HUD's state, because the move begun
    // behind it may already have replaced it.
    static void Close(Window window)
    {
        if (window == Window::Shop)
            Find<UIShop>().node->Find("Close")->Require<Button>().OnClick();
        else if (Service<HudManager>().IsIn("UIPriceSetterState"))
            Service<HudManager>().PriceSetter->confirmButton->OnClick();
        RunFor(1);
    }
};

// The key lifts what is in view behind the window; once the window is gone, the move panel puts it down.
TEST_P(TheMoveKeyBehind, AWindowLeavesAWayOn)
{
    const RackGroup& rack = AddRack(2, {-2, 0, 6});
    Node& body = *Find<Player>().node;
    body.SetPosition({-2, body.Position().y, 4});
    // The aim is taken before the window opens, so the key pressed behind the window has the rack
    // in view.
    TurnViewTowards(rack.InteractableStashes.front()->node->Position());
    RunFor(1);
    Open(GetParam());
    Press(Key::F);
    ASSERT_TRUE(Placer().CurrentPlaceableObject) << "the key reaches the rack behind the window";
    Close(GetParam());
    EXPECT_TRUE(Modes().IsIn<PlayerControlState>());
    EXPECT_TRUE(Service<HudManager>().IsIn("UIMoveState"));
    // The rack is put back on the spot it came from, which is free while the rack is being moved.
    TurnViewTowards({-2, 0, 6});
    RunFor(1);
    Find<MoveObjectUI>()._placeButton->OnClick();
    RunFor(1);
    EXPECT_FALSE(Placer().CurrentPlaceableObject) << "the place button puts it down";
    EXPECT_TRUE(Service<HudManager>().AdaptivePlayerControl->movementGroup->node->IsActive());
    EXPECT_TRUE(ButtonsSuitTheHands());
    // A second lift shows that the first move was really finished and did not leave the key dead.
    Press(Key::F);
    EXPECT_TRUE(Placer().CurrentPlaceableObject) << "the key lifts the rack again";
}

// The lambda supplies the ending of each test's name, so reports read Shop or PriceSetter instead
// of an index.
INSTANTIATE_TEST_SUITE_P(InteractionTest, TheMoveKeyBehind, testing::Values(Window::Shop, Window::PriceSetter),
                         [](const auto& info) { return info.param == Window::Shop ? "Shop" : "PriceSetter"; });

INSTANTIATE_TEST_SUITE_P(InteractionTest, KeysAtTheRegister, testing::Values(Key::E, Key::F, Key::G, Key::Q, Key::B));
// The strings are node names, which the test hands to Click.
INSTANTIATE_TEST_SUITE_P(InteractionTest, TheUseKeyBehindAWindow,
                         testing::Values("SettingsButton", "QuestsButton", "OffersButton"));

}
