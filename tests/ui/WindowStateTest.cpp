/*
 * Checks which window a state machine shows after switches, refused switches and steps back.
 * Windows are plain nodes registered under their state's name, and showing or hiding is read from
 * whether the node is active.
 */
#include "engine/EngineTest.h"
#include "ui/windows/HudManager.h"
#include "ui/windows/UIManager.h"

namespace
{

struct WindowStateTest : EngineTest
{
    // The node's name doubles as the key, so SetNewState finds the window by the state's name as
    // text.
    static Node& AddWindow(UIStateMachine& machine, UIStateType type)
    {
        Node& window = NewNode(std::string(NameOf(type)));
        machine.AddStateWindow(window.name, UIWindowState::Create(type, window));
        return window;
    }
};

TEST_F(WindowStateTest, ShowsOneWindowAndGoesBackOneStep)
{
    UIManager windows;
    std::string announced;
    // Subscribed before any window is added, because adding the hud already announces it.
    UIManager::OnStateWindowChanged->Subscribe(windows, [&](const std::string& name) { announced += name + " "; });
    const Node &shop = AddWindow(windows, UIStateType::UIShopState), &hud = AddWindow(windows, UIStateType::UIHudState);
    EXPECT_TRUE(hud.IsActive() && !shop.IsActive());

    windows.SetNewState("UIShopState");
    // No window was added for this state. The refusal must leave the shop showing and announce
    // nothing.
    EXPECT_THROW(windows.SetNewState("UIMoveState"), InvalidOperation);
    EXPECT_TRUE(shop.IsActive() && !hud.IsActive());
    windows.RevertToPreviousState();
    // One step was recorded, so this second call has nowhere to go and must leave the hud showing.
    windows.RevertToPreviousState();
    EXPECT_TRUE(hud.IsActive() && !shop.IsActive());
    EXPECT_EQ(announced, "UIHudState UIShopState ");
}

TEST_F(WindowStateTest, ASwitchBetweenPlaceholdersIsNoStep)
{
    HudManager overlays;
    overlays.Initialize();
    const Node& price = AddWindow(overlays, UIStateType::UIPriceSetterState);
    for (const char* name : {"UIPriceSetterState", "UIHideHud", "UIHudState"})
        overlays.SetNewState(name);
    EXPECT_FALSE(price.IsActive());
    // Neither UIHideHud nor UIHudState has a window here. Had the switch between them counted as a
    // step, this would go back to UIHideHud and the price window would stay hidden.
    overlays.RevertToPreviousState();
    EXPECT_TRUE(price.IsActive());
}

}
