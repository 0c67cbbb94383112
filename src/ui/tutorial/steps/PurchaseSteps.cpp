/*
 * Sets up hints or a listener and returns at once from each Enter. Completion comes later, from
 * the licence event or from an outside call of SetComplete.
 */
#include "ui/tutorial/steps/PurchaseSteps.h"

#include "economy/licenses/LicenseModule.h"
#include "ui/pointers/Pointer.h"
#include "ui/tutorial/TutorialPointConnector.h"

namespace UI::Tutorial::Steps
{

Task<> BuyItemStep::Enter()
{
    ShowTipAndPanel();
    co_return;
}

Task<> BuyUpgradeStep::Enter()
{
    _licenseModule->OnBuySomething.Subscribe(_listeners, [this] { SetComplete(); });
    co_return;
}

Task<> DeliveryStep::Enter()
{
    ShowTip();
    _pointer = _pointConnector->node->Add<Pointer>();
    co_return;
}

void DeliveryStep::Exit()
{
    Reset();
    // Removed separately, since Reset covers only the texts and the listeners.
    _pointer->Remove();
}

}
