/*
 * Sets up the overlay, sends keys and buttons to its panels and swaps them. Open and Close are a
 * pair: the first freezes the player and frees the cursor, the second undoes both. The toggles for
 * tools, pause and map therefore check for a frozen player before they open anything, but still
 * let their own panel be closed.
 */
#include "second_game/ui/GameCanvas.h"

#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/render/Atmosphere.h"
#include "engine/scene/Scenes.h"
#include "second_game/game/AdvancedGameManager.h"
#include "second_game/game/Cooldown.h"
#include "second_game/game/Mode.h"
#include "second_game/game/SceneNames.h"
#include "second_game/people/MechanicSelectionManager.h"
#include "second_game/player/HeroPlayerScript.h"
#include "second_game/shop/InventoryManager.h"

namespace Quendal
{

void GameCanvas::OnStart()
{
    const AdvancedGameManager& game = Game();
    UpdateStatus();
    Hide_GrabbingHint();

    Text_Map->SetText(game.IsMobile() ? "Map" : "Map (M)");
    for (const Ref<Node>& panel : Panels_Mobile)
        panel->SetActive(game.IsMobile());
    if (game.IsMobile())
        Button_Build->texture = Button_Rotate->texture = Sprite_Touch;

    Button_Hire_Cashier->SetActive(game.canHireCashier);
    Button_Hire_Cleaner->SetActive(game.canHireCleaner);
    Button_Hire_Cashier_Remover->SetActive(game.cashierHired);
    Button_Hire_Cleaner_Remover->SetActive(game.cleanerHired);
    Button_Hire_Cashier_SalaryText->SetText("Salary:" + game.Priced(game.cashierDailySalary));
    Button_Hire_Cleaner_SalaryText->SetText("Salary:" + game.Priced(game.cleanerDailySalary));
}

void GameCanvas::OnUpdate()
{
    // At most one of the three acts in a frame. M is ignored while the shop is being named, as it
    // may be a letter of the name.
    if (Input::WasPressed(Key::Escape) && !isGameOver && !Game().IsMobile())
        PressEscape();
    else if (Input::WasPressed(Game().SelectionKey) && !isGameOver)
        ToggleTools();
    else if (Input::WasReleased(Key::M) && !Panel_ShopName->IsActive())
        ToogleMap();
}

void GameCanvas::PressEscape()
{
    // The order decides what Escape means: placing an object is cancelled first, and the pause
    // comes only when nothing else is open. The naming panel swallows the key, so Escape does not
    // close it.
    const Mode mode = Game().CurrentMode;
    if (mode == Mode::InInventoryLocating)
        Inventory().CancelLocating();
    else if (Panel_ShopName->IsActive())
        return;
    else if (mode == Mode::InSellerList)
        Hide_Panel_SellerShop(false);
    else if (mode == Mode::InMechanicSelecting)
        ToggleTools();
    else if (MapPanel->IsActive())
        ToogleMap();
    else
        Click_ButtonPause();
}

// Only one thing holds the player at a time: closing a second panel would release them from under the first.
void GameCanvas::ToggleTools()
{
    // The second test lets the tools be closed again, although the player may be frozen by then.
    if (!Hero().IsFrozen() || Game().CurrentMode == Mode::InMechanicSelecting)
        MechanicSelectionManager::Instance().Toogle_Panel_MechanicSelection();
}

void GameCanvas::Click_Tab()
{
    const bool isModeRight = Game().CurrentMode == Mode::Free || Game().CurrentMode == Mode::InMechanicSelecting;
    // TakeTurn stands last so that it is not called for a tap that the other tests have already
    // refused.
    if (!isPaused && !isGameOver && isModeRight && Game().CameraMain->IsActive() && TakeTurn(lastTabClick, 0.25))
        ToggleTools();
}

void GameCanvas::Open(Node& panel)
{
    panel.SetActive(true);
    Hero().Freeze();
    Game().FreeCursor();
}

void GameCanvas::Close(Node& panel)
{
    panel.SetActive(false);
    Hero().Release();
    Game().LockCursor();
}

void GameCanvas::Click_ButtonPause()
{
    // The supplier's list pauses too, but is no pause to continue from: that would release the player from under it.
    if (Panel_Pause->IsActive() || Panel_Settings->IsActive())
        Click_Continue();
    else if (!Hero().IsFrozen())
        Click_Pause();
}

void GameCanvas::Click_Pause()
{
    Open(*Panel_Pause);
    Time::SetScale(0);
    isPaused = true;
    Hide_GameUI();
}

// Works from the pause and from the settings alike, since it hides both panels and undoes the
// freeze and the stopped time once.
void GameCanvas::Click_Continue()
{
    Close(*Panel_Pause);
    Time::SetScale(1);
    isPaused = false;
    Panel_Settings->SetActive(false);
    Show_GameUI();
}

void GameCanvas::Click_Settings()
{
    // Plain SetActive, not Open and Close: the player must stay frozen and the cursor free while
    // the two panels trade places.
    Panel_Settings->SetActive(true);
    Panel_Pause->SetActive(false);
}

void GameCanvas::Click_Close_Settings()
{
    Panel_Settings->SetActive(false);
    Panel_Pause->SetActive(true);
}

void GameCanvas::Click_Restart()
{
    Scenes::Load(Scenes::Active().Name());
}

void GameCanvas::Click_BacktoMenu()
{
    Scenes::Load(SceneNames::Menu);
}

void GameCanvas::Click_ShowNote()
{
    // Unlike Open, this leaves the cursor alone and shows no panel.
    Hide_GameUI();
    Hero().Freeze();
}

void GameCanvas::ToogleMap()
{
    const bool opens = !MapPanel->IsActive();
    // Only opening is refused. The map freezes the player itself, so the same test on closing
    // would keep it open for good.
    if (opens && Hero().IsFrozen())
        return;
    if (opens)
        Open(*MapPanel);
    else
        Close(*MapPanel);
    MapPanelCamera->SetActive(opens);
    // Fog is off while the map is open, so that it does not veil the map camera's view.
    Atmosphere::Current()->fog = !opens;
}

}
