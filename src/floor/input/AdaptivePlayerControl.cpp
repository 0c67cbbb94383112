/*
 * Switches the HUD's context buttons to suit a given state, starting with the default set at the
 * end of the first frame.
 */
#include "floor/input/AdaptivePlayerControl.h"

#include "ui/widgets/UIFadeController.h"
#include "ui/windows/HudManager.h"

void AdaptivePlayerControl::Construct(HudManager& hudManager)
{
    hudManager.AdaptivePlayerControl = this;
    ShowFirstButtons();
}

Task<> AdaptivePlayerControl::ShowFirstButtons()
{
    co_await EndOfFrame();
    ShowButtons(AdaptiveUITypes::Default);
}

void AdaptivePlayerControl::SwitchState(AdaptiveUITypes uiTypes)
{
    ShowButtons(uiTypes);
    donateButton->SetActive(uiTypes == AdaptiveUITypes::Default);
    // HideAdaptive keeps the movement controls while the context buttons go; HideAll removes both.
    movementGroup->SetActive(uiTypes != AdaptiveUITypes::HideAll);
}

void AdaptivePlayerControl::ShowButtons(AdaptiveUITypes uiTypes)
{
    // Every switch takes this button away, so placement must show it after the switch.
    confirmPlacement->SetActive(false);
    enterPlacement->SetActive(uiTypes == AdaptiveUITypes::Default);
    dropObject->SetActive(uiTypes == AdaptiveUITypes::CatchBox);
    openBox->SetActive(uiTypes == AdaptiveUITypes::CatchBox);
}
