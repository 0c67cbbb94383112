/*
 * Carries out the steps that the town's tests share. Saved state comes first, then Enter launches
 * the game and loads the scene, and the other helpers act on that running scene. Stand, Press and
 * StockShelf let game time pass themselves, so a caller can check the outcome at once.
 */
#include "second_game/TownTest.h"

#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/text/Label.h"
#include "second_game/game/SceneNames.h"
#include "second_game/people/NPCManager.h"
#include "second_game/player/CameraScript.h"
#include "second_game/player/HeroPlayerScript.h"
#include "second_game/player/items/DoorScript.h"
#include "second_game/player/touch/SimpleJoystick.h"
#include "second_game/scenes/Launch.h"
#include "second_game/shop/PlacablePoint.h"
#include "second_game/shop/SavedEntry.h"
#include "second_game/shop/SellableObject.h"
#include "second_game/ui/GameCanvas.h"

#include <fmt/format.h>

namespace Quendal
{

void TownTest::Enter(ControllerType controls)
{
    // Saved before the scene loads, so that it finds the first shop rented.
    SaveInt(Keys::IsRented + "1", 1);
    Launch(controls);
    Scenes::Load(SceneNames::Gameplay);
    Step(2);
    DoorScript& door = Thing("Props").Require("ShopDoor").Require<DoorScript>();
    // Both times are put before the scene's start, so that opening the door two frames in does not
    // count as trying again too soon.
    door.LastTimeTry = Hero().LastInteractedTime = -1;
    door.TryToOpen();
}

void TownTest::Reload()
{
    Restart();
    Enter();
}

void TownTest::SavePlaced(const std::string& name, Vec3 position, float yaw)
{
    // Each call adds a further entry, so saving one name repeatedly gives several copies, each
    // with its own keys.
    const SavedEntry entry = SavedEntry::Add(name);
    Preferences::SetFloat(entry.KeyOf("_PosX"), position.x);
    Preferences::SetFloat(entry.KeyOf("_PosY"), position.y);
    Preferences::SetFloat(entry.KeyOf("_PosZ"), position.z);
    Preferences::SetFloat(entry.KeyOf("_RotY"), yaw);
}

void TownTest::SaveFurnishedShop(float shelfYaw)
{
    SavePlaced("Wooden Shelf", {-1.2f, 0, -13.5f}, shelfYaw);
    SavePlaced("Cash Register", {3, 0, -11.4f});
    SavePlaced("Milk Box", {10, 0, -8});
}

Node& TownTest::Thing(std::string_view name)
{
    return Scenes::Active().Root().Require(name);
}

std::string TownTest::Warning()
{
    return Hud().Panel_WarningPanel->GetInTree<Label>()->Text();
}

std::string ScreenName(const testing::TestParamInfo<Vec2>& size)
{
    return fmt::format("{0}x{1}", size.param.x, size.param.y);
}

std::vector<Ref<Node>> TownTest::HudDisplays()
{
    std::vector<Ref<Node>> displays;
    for (const std::string_view name :
         {"Purse", "TaskBanner", "Sidebar", "ClockFace", "MenuColumn", "Speech", "Minimap", "Zoom"})
        for (const Ref<Node>& root : Scenes::Roots())
            if (const Ref<Node> display = root->Find(name))
                displays.push_back(display);
    for (const Ref<SimpleJoystick>& joystick : Scenes::FindAll<SimpleJoystick>(Search::All))
        displays.push_back(joystick->JoystickBase->node);
    for (const Ref<Node>& button : {Hud().Button_Jump, Hud().Button_Interact})
        if (button)
            displays.push_back(button);
    // Round buttons' captions hang below them.
    for (const Ref<Node>& holder : {Hud().Button_Jump, Hud().Button_Interact, Hud().Button_Mechanics->Parent()})
        if (holder)
            for (const Ref<Label>& words : holder->GetAllInTree<Label>())
                displays.push_back(words->node);
    return displays;
}

std::string TownTest::Describe(const Rect& rect)
{
    return fmt::format("{0:.0f},{1:.0f} to {2:.0f},{3:.0f}", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

void TownTest::Stand(Vec3 place, Vec3 lookAt)
{
    CameraScript& camera = CameraScript::Instance();
    // The hero moves before the angles are worked out, since these are measured from the eyes.
    Hero().node->SetPosition(Flat(place));
    const Vec3 angles = EulerAngles(LookRotation(lookAt - camera.eyes->Position()));
    camera.h = angles.y;
    // The pitch is brought from 0 to 360 into -180 to 180: 350 becomes -10.
    camera.v = DeltaAngle(0, angles.x);
    RunFor(0.6);
}

// The key stays down for the given number of frames, and its release gets a frame of its own.
void TownTest::Press(Key key, int frames)
{
    Input::Push(KeyEvent{key, true});
    Step(frames);
    Input::Push(KeyEvent{key, false});
    Step();
}

void TownTest::StockShelf(int count)
{
    // Interacting with a box already in hand could throw it, so it is only picked up when it is
    // not held.
    if (!Box().isHolding)
        Box().Interact();
    const Node& level = Shelf().node->Require("Level3");
    Stand(level.ToWorld({0, 0, 1}), level.ToWorld({0, 0.1f, -0.2f}));
    for (int i = 0; i < count; ++i)
        Inventory().Click_Button_Locate();
    RunFor(0.3);
}

CivilianController& TownTest::BeginSale(int count)
{
    StockShelf(count);
    CivilianController& customer = *NPCManager::Instance().Civilians.at(0);
    // The customer is switched off so that their own behaviour does not interfere with the sale
    // set up here.
    customer.SetEnabled(false);
    // The basket takes every product placed in the shop, so the count is exact only if the shelf
    // was empty before.
    customer.myBasket = Inventory().Placed<SellableObject>();
    for (const Ref<SellableObject>& product : customer.myBasket)
    {
        // Each product gives up its place on the shelf and stops being available before it goes to
        // the register.
        Shelf().RemoveItem(product->putPoint->ID);
        product->isAvailable = false;
    }
    Till().PutProductsYouGrabbed(customer, customer.myBasket);
    return customer;
}

}
