#pragma once

#include "engine/Engine.h"
#include "engine/widgets/controls/Button.h"

namespace Quendal
{

/// The tool panel: what is in the player's hands, and who is hired.
class MechanicSelectionManager final : public Behaviour, public Singleton<MechanicSelectionManager>
{
public:
    void Toogle_Panel_MechanicSelection();
    /// Closes it, and the storage with it.
    void Toogle_Panel_MechanicSelectionForSure();
    /// 1 is free hands, 2 building, 3 order boxes, 4 cleaning.
    void Click_Select_Mechanic(int i);

    void Click_Button_Hire_Cashier() { SetCashierHired(true); }
    void Click_Button_Dismiss_Cashier() { SetCashierHired(false); }
    void Click_Button_Hire_Cleaner() { SetCleanerHired(true); }
    void Click_Button_Dismiss_Cleaner() { SetCleanerHired(false); }

    Ref<Node> Panel_MechanicSelection;
    Ref<Button> Button_Free;
    Ref<Button> Button_Build;
    Ref<Button> Button_CallShipment;
    Ref<Button> Button_Clean;

private:
    void OnCreate() override { BecomeInstance(); }
    void ClearHighlights();
    void SetCashierHired(bool hired);
    void SetCleanerHired(bool hired);
};

}
