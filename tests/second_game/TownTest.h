#pragma once

#include "engine/Engine.h"
#include "engine/EngineTest.h"
#include "engine/input/Key.h"
#include "engine/storage/Preferences.h"
#include "second_game/game/Mode.h"
#include "second_game/game/SavedKeys.h"
#include "second_game/people/CashRegister.h"
#include "second_game/people/CivilianController.h"
#include "second_game/shop/ArrayableArea.h"
#include "second_game/shop/InventoryManager.h"
#include "second_game/shop/OrderBox.h"

namespace Quendal
{

/// The screens that layouts are checked on: 720p, a wide phone and a 4:3 tablet.
inline auto CheckedScreens()
{
    return testing::Values(Vec2(1280, 720), Vec2(2400, 1080), Vec2(1024, 768));
}
std::string ScreenName(const testing::TestParamInfo<Vec2>& size);

/// The real gameplay scene. What a test saves before Enter is what the scene finds.
class TownTest : public EngineTest
{
protected:
    /// The shop's door is open, and nobody comes to shop.
    void Enter(ControllerType controls = ControllerType::PC);
    /// Quits, starts again and enters.
    void Reload();
    /// Saves a placed copy, for the next Enter.
    static void SavePlaced(const std::string& name, Vec3 position, float yaw = 0);
    /// A shelf, a register, and a box of milk.
    static void SaveFurnishedShop(float shelfYaw = 0);

    static Node& Thing(std::string_view name);
    static CashRegister& Till() { return *Inventory().Placed<CashRegister>().at(0); }
    static OrderBox& Box() { return *Inventory().Placed<OrderBox>().at(0); }
    static ArrayableArea& Shelf() { return Thing("Wooden Shelf").Require<ArrayableArea>(); }
    static int Money() { return Preferences::GetInt(Keys::Money, 1000); }
    static std::string Warning();
    /// The HUD's displays, shown or not: the purse, the task banner, the sidebar, the clock, the menu, the speech, the
    /// minimap and its zoom; with the touch controls also the joystick, and Jump and Use with their captions.
    static std::vector<Ref<Node>> HudDisplays();
    /// A screen rectangle, for messages.
    static std::string Describe(const Rect& rect);

    /// Puts the player somewhere, looking at a point.
    static void Stand(Vec3 place, Vec3 lookAt);
    static void Press(Key key, int frames = 1);
    /// Picks the box up and moves that many products to the top level of the shelf.
    static void StockShelf(int count);
    /// Has the first customer unload that many products at the register.
    static CivilianController& BeginSale(int count);
};

}
