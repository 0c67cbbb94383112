/*
 * Plays the second game the way a person does: keys, clicks and touches are pushed into the input,
 * frames are run, and then the player, the panels, the clock and the stored preferences are
 * checked. Most tests enter the town first, with saved furniture or preferences written before
 * that so that the town starts with them. Things that may be destroyed are held by a Ref, which
 * tests false once its node is gone. Where an effect could come and go between two checks, frames
 * are stepped one at a time and the worst value is kept.
 */
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Key.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/kit/Kit.h"
#include "second_game/TownTest.h"
#include "second_game/game/AdvancedGameManager.h"
#include "second_game/game/GameLayers.h"
#include "second_game/game/Mode.h"
#include "second_game/game/SavedKeys.h"
#include "second_game/people/CivilianController.h"
#include "second_game/people/MechanicSelectionManager.h"
#include "second_game/people/NPCManager.h"
#include "second_game/player/CameraScript.h"
#include "second_game/player/FPSHandRotator.h"
#include "second_game/player/FirstPersonController.h"
#include "second_game/player/HeroPlayerScript.h"
#include "second_game/player/items/BinScript.h"
#include "second_game/player/items/DoorScript.h"
#include "second_game/player/items/ItemScript.h"
#include "second_game/player/items/ItemType.h"
#include "second_game/player/touch/SimpleJoystick.h"
#include "second_game/shop/SellerScript.h"
#include "second_game/ui/GameCanvas.h"
#include "second_game/ui/SpeechManager.h"
#include "second_game/ui/TargetPointer.h"
#include "second_game/world/DayNightManager.h"
#include "second_game/world/ShopScript.h"

namespace Quendal
{

using PlayerTest = TownTest;

TEST_F(PlayerTest, DirtNeedsTheBroomAndThenStaysGone)
{
    Enter();
    const Ref<Node> dirt = Thing("Props").Require("Dirt1");
    Stand(dirt->Position() + Axis::Forward, dirt->Position());
    // The same press is repeated below with the cleaning tool in hand, so the tool is the only
    // difference between the warning and the success.
    Press(Key::E, 90);
    EXPECT_EQ(Warning(), "Clean Needed!");

    Tools().Switch_Hand(Hand_Type::Clean);
    Press(Key::E, 90);
    EXPECT_FALSE(dirt);
    // Loading again shows that the removal was stored and not just made in the running scene.
    Reload();
    EXPECT_FALSE(Thing("Props").Find("Dirt1"));
}

TEST_F(PlayerTest, TheBedEndsTheNightAndCountsEachDayOnce)
{
    Enter();
    ItemScript& bed = Thing("Props").Require("Bed").Require<ItemScript>();
    bed.Interact();
    EXPECT_EQ(Warning(), "You can't go to bed before sunset!");

    // 23.99 is 23:59:24, so near midnight that the clock may pass it before the bed is used. That
    // night must still count as one day.
    for (const float hour : {23.0f, 23.99f})
    {
        DayNight().time = hour * 3600;
        RunFor(1);
        // Both nights belong to the same game, so the count goes to 1 after the first and 2 after
        // the second.
        const int day = hour < 23.5f ? 1 : 2;
        bed.Interact();
        RunFor(4.6);
        EXPECT_EQ(Preferences::GetInt(Keys::Day), day);
        // Leaves room for the minutes that pass after waking: 08:00 to 08:09 all match.
        EXPECT_TRUE(DayNight().timetext->Text().starts_with("08:0"));
        EXPECT_FALSE(Hero().IsFrozen());
    }
}

TEST_F(PlayerTest, ABoxCarriedThroughSunriseAndTheToolPanelCanStillBeThrown)
{
    SaveFurnishedShop();
    Enter();
    Stand(Box().node->Position() + Axis::Forward, Box().node->Position());
    Press(Key::E);
    // Sets the clock to 07:59:24, just short of 08:00, while the box is in hand.
    DayNight().time = 7.99f * 3600;
    RunFor(1);
    // The first press opens the tool panel and the second closes it. The mode must then be Free
    // again, or the next E would not throw the box.
    Press(Key::Tab);
    Press(Key::Tab);
    EXPECT_EQ(Game().CurrentMode, Mode::Free);
    Press(Key::E);
    EXPECT_FALSE(Hero().isHoldingBox);
}

TEST_F(PlayerTest, TheBinStaysOpenWhileABoxIsThrownInFromBesideIt)
{
    Enter();
    const Ref<Node> box = Thing("Props").Require("LooseBox1");
    Stand(box->Position() + Axis::Forward, box->Position());
    Press(Key::E);
    ASSERT_TRUE(Hero().isHoldingBox);

    const Node& bin = Thing("Props").Require("Bin");
    // In the bin's own space, so the spot is 1.2 m in front of it whichever way it is turned.
    Stand(bin.ToWorld({0, 0, 1.2f}), bin.Position() + Axis::Up * 1.5f);
    RunFor(0.6);
    const BinScript& lid = bin.Require<BinScript>();
    // If the lid were shut from the start, the count below would say nothing about whether it
    // stays open during the throw.
    ASSERT_TRUE(lid.isOpened);
    Press(Key::E);
    int shutFrames = 0;
    for (int frame = 0; frame < 30; ++frame)
    {
        Step();
        // Adds 1 for each frame with the lid shut. A single look at the end would miss a lid that
        // closed and opened again.
        shutFrames += !lid.isOpened;
    }
    EXPECT_EQ(shutFrames, 0);
    RunFor(3);
    EXPECT_FALSE(box) << "swallowed";
}

TEST_F(PlayerTest, ABoxThrownAtAWallCloseAheadStaysOnThisSide)
{
    Enter();
    const Ref<Node> box = Thing("Props").Require("LooseBox1");
    // The shop's back wall and its right wall, from inside, and the way to each.
    const std::pair<Vec3, Vec3> walls[] = {{{0, 1.4f, -16}, -Axis::Forward}, {{6, 1.4f, -11}, Axis::Right}};
    // Each of the two walls is tried from three distances with the same box, which is picked up
    // again from wherever the last throw left it.
    for (const auto& [wall, way] : walls)
        for (const float distance : {0.32f, 0.45f, 0.6f})
        {
            Stand(box->Position() + Axis::Forward, box->Position());
            Press(Key::E);
            ASSERT_TRUE(Hero().isHoldingBox);
            Stand(Flat(wall - way * distance), wall + way);
            // Makes sure that the eyes really are this close. If the player had been pushed back
            // from the wall, the throw would be easier than intended.
            ASSERT_NEAR(glm::dot(wall - Camera::Main()->node->Position(), way), distance, 0.05f);
            Press(Key::E);
            ASSERT_FALSE(Hero().isHoldingBox);
            RunFor(2);
            // The dot product is the signed distance past the wall. For the right wall at x = 6, a
            // box at x = 5.4 gives -0.6 and passes, while one at 6.3 gives 0.3 and fails.
            EXPECT_LT(glm::dot(box->Position() - wall, way), 0) << "thrown from " << distance << " m";
        }
}

TEST_F(PlayerTest, NoKeyReleasesThePlayerFromUnderAPanel)
{
    Enter();
    using Action = std::function<void()>;
    const auto escape = [] { Press(Key::Escape); };
    // Pairs the way to open each panel with the way to leave it. The price and shop name panels
    // must withstand Escape, so their closing step tries it first and then uses the panel's own
    // button.
    const std::vector<std::pair<Action, Action>> panels{{[] { Hud().Show_Panel_Product_Price("Milk"); },
                                                         [] {
                                                             Press(Key::Escape);
                                                             EXPECT_TRUE(Hero().IsFrozen());
                                                             Hud().Click_Product_Price_Save();
                                                         }},
                                                        {[] { Hud().Show_Panel_SellerShop(); }, escape},
                                                        {[] {
                                                             Game().currentSelectedShop =
                                                                 Scenes::FindFirst<ShopScript>();
                                                             Hud().Show_Panel_ShopName();
                                                         },
                                                         [] {
                                                             Press(Key::Escape);
                                                             EXPECT_TRUE(Hud().Panel_ShopName->IsActive());
                                                             Hud().Submit_ShopName();
                                                         }},
                                                        {escape, escape}};
    for (const auto& [open, close] : panels)
    {
        open();
        // Each key is pressed twice, so a panel that it opens would also be closed again, and that
        // closing must not free the player from the panel underneath.
        for (const Key key : {Key::Tab, Key::Tab, Key::M, Key::M})
            Press(key);
        EXPECT_TRUE(Hero().IsFrozen());
        close();
        EXPECT_FALSE(Hero().IsFrozen());
        // Leaving a panel has to restore the cursor and the speed of time too, not only the
        // player's movement.
        EXPECT_EQ(Input::Cursor(), CursorMode::Locked);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(PlayerTest, WhatIsAheadIsNotUsedFromUnderThePanelOfTools)
{
    Preferences::SetInt(Keys::MetSeller, 1);
    Enter();
    Node& supplier = *Scenes::FindFirst<SellerScript>()->node;
    Stand(supplier.ToWorld({0, 0, 1.5f}), supplier.Position() + Axis::Up * 1.5f);
    // Without the supplier in reach, E would have nothing to use and the checks below would pass
    // for the wrong reason.
    ASSERT_EQ(Hero().InteractableObject, supplier.Get<ItemScript>());

    Press(Key::Tab);
    Press(Key::E);
    // Gives a list that opens with a delay the time to appear.
    RunFor(0.6);
    EXPECT_FALSE(Hud().Panel_Inventory->IsActive()) << "the supplier's list over the tools";
    // Waits again after closing the tools, so that a use remembered from under the panel would
    // show up as well.
    Press(Key::Tab);
    RunFor(0.6);
    EXPECT_FALSE(MechanicSelectionManager::Instance().Panel_MechanicSelection->IsActive());
    EXPECT_FALSE(Hud().Panel_Inventory->IsActive());
    EXPECT_FALSE(Hero().IsFrozen());
    EXPECT_EQ(Game().CurrentMode, Mode::Free);
}

TEST_F(PlayerTest, APanelsOwnButtonStaysInReachWhateverElseIsPressed)
{
    Enter();
    const auto click = [](Node& button) {
        const Vec2 at = Widget::Of(button).ScreenRect().Center();
        // The event carries the new position and the movement that led there, here measured from
        // the middle of the screen.
        Input::Push(MouseMoveEvent{at, at - Screen::Center()});
        Input::Push(KeyEvent{Key::MouseLeft, true});
        Input::Push(KeyEvent{Key::MouseLeft, false});
        RunFor(0.3);
    };
    using Action = std::function<void()>;
    const std::vector<std::pair<std::string, Action>> panels{{"Rent",
                                                              [] {
                                                                  Game().currentSelectedShop =
                                                                      Scenes::FindFirst<ShopScript>();
                                                                  Hud().Show_Panel_ShopName();
                                                              }},
                                                             {"Save", [] { Hud().Show_Panel_Product_Price("Milk"); }}};
    // Each of these acts twice, so whatever it opens it should also close, leaving the first panel
    // as it was.
    const std::vector<std::pair<std::string, Action>> meddling{
        {"the tool key", [] { Press(Key::Tab), Press(Key::Tab); }},
        {"the map key", [] { Press(Key::M), Press(Key::M); }},
        {"the pause button",
         [&] { click(Hud().Panel_GameUI->Require("Pause")), click(Hud().Panel_GameUI->Require("Pause")); }}};
    // Two panels with three kinds of meddling make six rounds, all in the same running game unless
    // one fails.
    for (const auto& [button, open] : panels)
        for (const auto& [what, meddle] : meddling)
        {
            open();
            meddle();
            Press(Key::Escape);
            click(Scenes::Active().Root().Require(button));
            EXPECT_FALSE(Hero().IsFrozen()) << button << " after " << what;
            EXPECT_EQ(Time::Scale(), 1) << button << " after " << what;
            // Ends a pause that this round may have left behind, so that the next one doesn't
            // start with it.
            if (Hud().Panel_Pause->IsActive())
                Hud().Click_Continue();
            if (Hud().Panel_ShopName->IsActive() || Hud().Panel_Product_Price->IsActive())
            {
                // With the panel stuck open, later rounds would fail because of this one, so the
                // game is started afresh and they still give results of their own.
                ADD_FAILURE() << button << " out of reach after " << what;
                Restart();
                Enter();
            }
        }
}

TEST_F(PlayerTest, TheMouseOnItsWayToAPanelsCloseButtonTurnsNoHead)
{
    Enter();
    const float yaw = CameraScript::Instance().h, pitch = CameraScript::Instance().v;
    Press(Key::Tab);
    const Ref<Node> panel = MechanicSelectionManager::Instance().Panel_MechanicSelection;
    ASSERT_TRUE(panel->IsActive());

    // The pointer reaches the button in the frame of the click, as a quick hand does.
    const Vec2 close = Widget::Of(panel->Require("Close")).ScreenRect().Center();
    // The movement is large, from the middle of the screen to the button, and arrives together
    // with the click that closes the panel. If the view took up that frame's movement, the head
    // would jerk round.
    Input::Push(MouseMoveEvent{close, close - Screen::Center()});
    Input::Push(KeyEvent{Key::MouseLeft, true});
    Input::Push(KeyEvent{Key::MouseLeft, false});
    RunFor(0.5);
    EXPECT_FALSE(panel->IsActive());
    EXPECT_FALSE(Hero().IsFrozen());
    EXPECT_NEAR(CameraScript::Instance().h, yaw, 0.01f);
    EXPECT_NEAR(CameraScript::Instance().v, pitch, 0.01f);
}

TEST_F(PlayerTest, ATapOnUseShorterThanAFrameStillUses)
{
    Enter(ControllerType::Mobile);
    const Node& sign = Thing("Props").Require("HangingSign");
    Stand(sign.Position() + Vec3(-0.2f, -1.2f, 1), sign.Position());
    ASSERT_TRUE(Hud().Button_Interact->IsActiveInHierarchy());

    const Vec2 use = Widget::Of(*Hud().Button_Interact).ScreenRect().Center();
    // Down and up are both pushed before the next step, so the button is already released when the
    // frame ends. Reading only the final state of the finger would lose the tap.
    Input::Push(TouchEvent{TouchPhase::Down, 0, use});
    Input::Push(TouchEvent{TouchPhase::Up, 0, use});
    Step();
    EXPECT_TRUE(Game().isShopOpen);
    EXPECT_FALSE(Hero().isButtonInteractHeld) << "let go at the end of the frame";
}

TEST_F(PlayerTest, AMoneyBagHeldOnPaysOnce)
{
    Enter(ControllerType::Mobile);
    const Ref<Node> bag = Thing("Props").Require("MoneyBag");
    Stand(bag->Position() + Vec3(-1.2f, 0, 0), bag->Position());
    // Makes sure that the touch below acts on the bag and not on something else nearby.
    ASSERT_EQ(Hero().InteractableObject, bag->Get<ItemScript>());

    const int before = Money();
    const Vec2 use = Widget::Of(*Hud().Button_Interact).ScreenRect().Center();
    Input::Push(TouchEvent{TouchPhase::Down, 0, use});
    // Holds the button far longer than one use needs, so a payment repeated while it is held would
    // show up as more than 50.
    RunFor(1.5);
    Input::Push(TouchEvent{TouchPhase::Up, 0, use});
    Step();
    EXPECT_FALSE(bag);
    EXPECT_EQ(Money(), before + 50);
}

TEST_F(PlayerTest, TakenBackByKeyAndButtonAtOnceAShelfIsStoredOnce)
{
    SaveFurnishedShop();
    Enter(ControllerType::Mobile);
    const Ref<Node> shelf = Shelf().node;
    Stand(shelf->ToWorld({0, 0, 1.3f}), shelf->Position() + Axis::Up);
    ASSERT_TRUE(Hero().GrableObject);
    // The preference under the piece's name counts how many are in store. It must start at 0 for
    // the final 1 to prove a single storing.
    ASSERT_EQ(Preferences::GetInt("Wooden Shelf"), 0);

    const Vec2 grab = Widget::Of(*Hud().Text_GrabHint->node->Parent()).ScreenRect().Center();
    Input::Push(TouchEvent{TouchPhase::Down, 0, grab});
    Input::Push(TouchEvent{TouchPhase::Up, 0, grab});
    // Pushed before the same step as the tap, so both requests reach the shelf in one frame.
    // Handling each on its own would store it twice.
    Input::Push(KeyEvent{Key::G, true});
    Step();
    Input::Push(KeyEvent{Key::G, false});
    Step();
    EXPECT_FALSE(shelf);
    EXPECT_EQ(Preferences::GetInt("Wooden Shelf"), 1);
}

TEST_F(PlayerTest, ThePauseButtonReleasesNobodyFromTheSuppliersList)
{
    Enter(ControllerType::Mobile);
    Hud().Show_Panel_SellerShop();
    // Calls the handler directly, so the refusal must come from the game's own state and not from
    // the list covering the button.
    Hud().Click_ButtonPause();
    Step();
    EXPECT_TRUE(Hero().IsFrozen());
    EXPECT_TRUE(Hud().Panel_Inventory->IsActive());
    EXPECT_FALSE(Hud().Panel_Pause->IsActive());
}

TEST_F(PlayerTest, SprintsUntilOutOfBreathAndJumps)
{
    Enter();
    Stand({-14, 0, -5.5f}, {14, 1.6f, -5.5f});
    // Starts low enough for the player to run out of breath within the two seconds below.
    Hero().Stamina = 14;
    Input::Push(KeyEvent{Key::W, true});
    Input::Push(KeyEvent{Key::LeftShift, true});
    RunFor(1);
    EXPECT_GT(Hero().node->Position().x, -14 + 5);
    RunFor(1);
    EXPECT_EQ(Hero().Stamina, 4);
    // Both W and Shift are still down, so it is the lack of stamina that ended the run, and it did
    // so at 4, not at 0.
    EXPECT_FALSE(Hero().motor->isRunning);

    Press(Key::Space);
    // Looks while the player is still in the air; after landing the height would be back at the
    // ground.
    RunFor(0.4);
    EXPECT_NEAR(Hero().node->Position().y, 1.2, 0.1);
}

TEST_F(PlayerTest, TheJumpButtonTappedUnderAPanelLeavesThePlayerOnTheGroundWhenItCloses)
{
    Enter(ControllerType::Mobile);
    Stand({-14, 0, -5.5f}, {14, 1.6f, -5.5f});
    using Action = std::function<void()>;
    const std::vector<std::tuple<std::string, Action, Action>> panels{
        {"tools", [] { Hud().Click_Tab(); }, [] { Hud().Click_Tab(); }},
        {"map", [] { Hud().ToogleMap(); }, [] { Hud().ToogleMap(); }}};
    for (const auto& [name, open, close] : panels)
    {
        // Lets the player come to rest, also after the round before, so that the height read next
        // is that of the ground.
        RunFor(1.5);
        const float ground = Hero().node->Position().y;
        open();
        RunFor(0.3);
        ASSERT_TRUE(Hero().IsFrozen()) << name;
        const Vec2 jump = Widget::Of(*Hud().Button_Jump).ScreenRect().Center();
        Input::Push(TouchEvent{TouchPhase::Down, 0, jump});
        // The whole tap, from down to up, happens while the panel holds the player.
        Step(2);
        Input::Push(TouchEvent{TouchPhase::Up, 0, jump});
        RunFor(0.5);
        close();
        // Keeps the highest point of the 60 frames after closing. A jump saved up under the panel
        // could be over by the last frame and would go unseen if only that one were checked.
        float highest = ground;
        for (int frame = 0; frame < 60; ++frame)
        {
            Step();
            highest = std::max(highest, Hero().node->Position().y);
        }
        EXPECT_LT(highest, ground + 0.1f) << name;
    }
}

TEST_F(PlayerTest, TheJoystickDragsItsBaseBeyondItsRange)
{
    Enter(ControllerType::Mobile);
    SimpleJoystick& stick = SimpleJoystick::Instance();
    const Vec2 start{100, 100};
    Input::Push(TouchEvent{TouchPhase::Down, 0, start});
    Step();
    // The finger goes 30 pixels beyond the range. The value stays at 1, and the base moves along
    // by just the excess, from x = 100 to x = 130.
    Input::Push(TouchEvent{TouchPhase::Move, 0, start + Vec2(stick.MovementRange + 30, 0)});
    Step();
    EXPECT_NEAR_VEC(stick.Value(), Vec2(1, 0), 1e-4);
    EXPECT_NEAR_VEC(stick.JoystickBase->widget->ScreenPosition(), start + Vec2(30, 0), 0.01);

    Hud().Click_Pause();
    Hud().Click_Continue();
    // The finger was never lifted, so the pause itself must have let go of the stick.
    EXPECT_EQ(stick.Value(), Vec2(0));
}

/// A finger lifted in mid-swipe lets the view coast to a stop; one that rests first stops it at once.
TEST_F(PlayerTest, ALookSwipeCoastsOnOnlyWhenTheFingerLiftsInMotion)
{
    Enter(ControllerType::Mobile);
    const CameraScript& camera = CameraScript::Instance();
    const Vec2 start = Screen::Size() * Vec2(0.5f, 0.7f);
    // Swipes 12 pixels, rests for the given number of frames, lifts, and returns how far the view
    // turns after the frame of the lift.
    const auto turnAfterLifting = [&](int restingFrames) {
        Input::Push(TouchEvent{TouchPhase::Down, 0, start});
        Step();
        Input::Push(TouchEvent{TouchPhase::Move, 0, start + Vec2(12, 0)});
        // The first step takes in the move; the others pass without movement. With 0 resting
        // frames the finger lifts straight after moving, with 3 it has been still for three
        // frames.
        Step(1 + restingFrames);
        Input::Push(TouchEvent{TouchPhase::Up, 0, start + Vec2(12, 0)});
        Step();
        const float yaw = camera.h;
        RunFor(2);
        return camera.h - yaw;
    };
    EXPECT_GT(turnAfterLifting(0), 5);
    EXPECT_EQ(turnAfterLifting(3), 0);
}

/// At full tilt of the stick, as a thumb pushes it, straight at someone or something and at a slant past it.
TEST_F(PlayerTest, NeitherBodyNorEyesGoIntoThePeopleOrTheShopFront)
{
    Enter(ControllerType::Mobile);
    DoorScript& door = Thing("Props").Require("ShopDoor").Require<DoorScript>();
    RunFor(1.1);
    door.TryToOpen();
    Node& supplier = *Scenes::FindFirst<SellerScript>()->node;
    Node& shopper = *NPCManager::Instance().Civilians.at(0)->node;
    // With the controller switched off, the shopper doesn't walk away from the spot that the
    // measurements rely on.
    shopper.Require<CivilianController>().SetEnabled(false);
    shopper.Require<NavAgent>().Warp(door.node->ToWorld({2.5f, 0, 3}));

    // How far the eyes stay from it, and the least they must.
    const std::pair<std::function<float(Vec3)>, float> obstacles[] = {
        {[&](Vec3 eye) { return glm::length(Flat(eye - supplier.Position())); }, 0.6f},
        {[&](Vec3 eye) { return glm::length(Flat(eye - shopper.Position())); }, 0.6f},
        {[&](Vec3 eye) { return door.node->ToLocal(eye).z; }, 0.3f},
    };
    // This list, the goals and the obstacles share one order: supplier, shopper, shop door. One
    // index picks the matching start, aim and limit, so an entry added to one must be added to all
    // three.
    const Vec3 ahead[] = {supplier.ToWorld({0, 0, 2}), shopper.Position() + Vec3(0, 0, 2),
                          door.node->ToWorld({0, 0, 2})};
    const Vec3 goal[] = {supplier.Position(), shopper.Position(), door.node->Position()};
    for (size_t i = 0; i < std::size(ahead); ++i)
        for (const float slant : {0.0f, 0.25f})
        {
            // Start and aim differ by the slant, so at 0.25 the player comes in off centre and may
            // slide along the obstacle instead of stopping dead.
            Stand(ahead[i] + Vec3(slant, 0, 0), goal[i] + Vec3(0, 1.6f, 0));
            const Vec2 thumb = Widget::Of(*SimpleJoystick::Instance().node).ScreenRect().Center();
            Input::Push(TouchEvent{TouchPhase::Down, 0, thumb});
            Step();
            Input::Push(TouchEvent{TouchPhase::Move, 0, thumb + Vec2(0, 100)});
            float nearest = 100;
            for (int frame = 0; frame < 120; ++frame)
            {
                Step();
                // Taken in each frame, since the eyes may dip in and come out again. For the door
                // the distance is the depth in its own space, so eyes that went through would give
                // a negative number and fail too.
                nearest = std::min(nearest, obstacles[i].first(Camera::Main()->node->Position()));
            }
            Input::Push(TouchEvent{TouchPhase::Up, 0, thumb + Vec2(0, 100)});
            Step();
            EXPECT_GE(nearest, obstacles[i].second) << i << " at a slant of " << slant;
        }
}

TEST_F(PlayerTest, SpeechIsTypedOutAndEndsWhenThePlayerWalksOff)
{
    Enter();
    SpeechManager& speech = SpeechManager::Instance();
    Node& supplier = *Scenes::FindFirst<SellerScript>()->node;
    Stand(supplier.ToWorld({0, 0, 2}), supplier.Position());
    speech.Show_Speach(std::string(50, 'a'), "Somebody", supplier);
    RunFor(0.5);
    // 50 letters are typed at about 50 a second, so half of them stand there after 0.5 s, give or
    // take one.
    EXPECT_NEAR(double(speech.Text_SpeechText->Text().size()), 25, 1);
    // Moves the player from 2 m to 6.5 m away, which must be far enough to end the speech.
    Stand(supplier.ToWorld({0, 0, 6.5f}), supplier.Position());
    EXPECT_FALSE(speech.Panel_Speech->IsActive());
}

TEST_F(PlayerTest, ThePointerKeepsToTheEdgeOfTheScreen)
{
    Screen::SetSize({1920, 1080});
    Node& view = NewNode("View");
    view.Add<Camera>();
    TargetPointer& pointer = view.Add<TargetPointer>();
    pointer.arrow = Texture::Create(1, 1);
    // Without a lift above the target, the expected positions follow from the target's own place.
    pointer.distanceAbove = 0;
    pointer.PointedTarget = NewNode("Target");
    const auto arrowFor = [&](Vec3 place) {
        pointer.PointedTarget->SetPosition(place);
        return pointer.Locate();
    };
    // Far to the right, the arrow stops 15 pixels short of the edge, at 1920 - 15 = 1905, and
    // halfway down at 540. The next line gives 15 for a target high up, since y counts from the
    // top.
    EXPECT_NEAR_VEC(arrowFor({100, 0, 1})->center, Vec2(1905, 540), 0.01);
    EXPECT_NEAR_VEC(arrowFor({0, 100, 1})->center, Vec2(960, 15), 0.01);
    EXPECT_EQ(arrowFor({0, 0, 5})->degrees, 90);
    EXPECT_FALSE(arrowFor({2.2f, 0, -1})) << "in the blind spot";

    // The lower edge keeps the same margin: 1080 - 15 = 1065.
    EXPECT_NEAR_VEC(arrowFor({0, -100, 1})->center, Vec2(960, 1065), 0.01);
    Screen::SetSize({1921, 1081});
    // With an odd size the centre falls on a whole pixel, 960 and not 1921 / 2 = 960.5, while the
    // lower margin is still 1081 - 15 = 1066.
    EXPECT_NEAR_VEC(arrowFor({0, -100, 1})->center, Vec2(960, 1066), 0.01) << "half an arrow off the odd border";
}

}
