/*
 * Opens and closes the selection panel, carries out the choice made in it and switches the two
 * staff members on or off. CurrentMode tells whether a toggle opens or closes the panel. Choices 1
 * and 4 change the hand and close it, while 2 and 3 swap it for another screen.
 */
#include "second_game/people/MechanicSelectionManager.h"

#include "engine/widgets/OutlineEffect.h"
#include "second_game/game/AdvancedGameManager.h"
#include "second_game/game/Mode.h"
#include "second_game/game/SavedKeys.h"
#include "second_game/player/FPSHandRotator.h"
#include "second_game/player/items/ItemType.h"
#include "second_game/shop/InventoryManager.h"
#include "second_game/ui/GameCanvas.h"

namespace Quendal
{

void MechanicSelectionManager::Toogle_Panel_MechanicSelection()
{
    if (Game().CurrentMode == Mode::InMechanicSelecting)
        return Toogle_Panel_MechanicSelectionForSure();
    Inventory().CancelLocating();
    Hud().Open(*Panel_MechanicSelection);
    Game().CurrentMode = Mode::InMechanicSelecting;
    ClearHighlights();
}

void MechanicSelectionManager::Toogle_Panel_MechanicSelectionForSure()
{
    Hud().Hide_Inventory();
    Hud().Close(*Panel_MechanicSelection);
    Game().CurrentMode = Mode::Free;
    ClearHighlights();
}

void MechanicSelectionManager::ClearHighlights()
{
    for (const Ref<Button>& button : {Button_Free, Button_Build, Button_CallShipment, Button_Clean})
        button->node->Require<OutlineEffect>().SetEnabled(false);
}

void MechanicSelectionManager::Click_Select_Mechanic(int i)
{
    switch (i)
    {
    case 1:
        Tools().Switch_Hand(Hand_Type::Free);
        // While the mode is InMechanicSelecting this toggle closes the panel and sets the mode to
        // Free.
        return Toogle_Panel_MechanicSelection();
    case 2:
        Tools().Switch_Hand(Hand_Type::Build);
        // Hidden directly, since closing by the toggle would also hide the inventory and free the
        // mode.
        Panel_MechanicSelection->SetActive(false);
        return Hud().Show_Inventory();
    case 3:
        Tools().Switch_Hand(Hand_Type::Free);
        Panel_MechanicSelection->SetActive(false);
        return Hud().Show_OrderBoxShipment();
    case 4:
        Tools().Switch_Hand(Hand_Type::Clean);
        return Toogle_Panel_MechanicSelection();
    default:
        return;
    }
}

void MechanicSelectionManager::SetCashierHired(bool hired)
{
    // Flag, saved value, cashier and remover button change together here. Setting the flag
    // elsewhere first would make this return early and leave the other three behind.
    if (Game().cashierHired == hired)
        return;
    Game().cashierHired = hired;
    SaveInt(Keys::CashierHired, hired);
    Game().Cashier->SetActive(hired);
    Hud().Button_Hire_Cashier_Remover->SetActive(hired);
}

void MechanicSelectionManager::SetCleanerHired(bool hired)
{
    // The same rule holds for the cleaner: a repeated call saves and switches nothing.
    if (Game().cleanerHired == hired)
        return;
    Game().cleanerHired = hired;
    SaveInt(Keys::CleanerHired, hired);
    Game().Cleaner->SetActive(hired);
    Hud().Button_Hire_Cleaner_Remover->SetActive(hired);
}

}
