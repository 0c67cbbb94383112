/*
 * Opens the payment panel that fits the sale and lets the player leave the register. Entering
 * itself in the HUD manager is what the counter's Init waits for, and every change of panel goes
 * through Show.
 */
#include "floor/checkout/BoxOfficeUI.h"

#include "app/refs/BoxOfficeMiniGameRef.h"
#include "engine/widgets/controls/Button.h"
#include "floor/checkout/BoxOfficeMiniGame.h"
#include "floor/checkout/CashUI.h"
#include "floor/checkout/CreditCardUI.h"
#include "floor/states/GameplayStateMachine.h"
#include "ui/windows/HudManager.h"

namespace MiniGames::BoxOfficeMiniGame
{

void BoxOfficeUI::Construct(BoxOfficeMiniGameRef& boxOfficeMiniGameRef, HudManager& hudManager,
                            GameplayStateMachine& gameplayStateMachine)
{
    _boxOfficeMiniGameRef = &boxOfficeMiniGameRef;
    _gameplayStateMachine = gameplayStateMachine;
    hudManager.BoxOfficeUI = this;
    DeactivateInputPanels();
}

void BoxOfficeUI::OnEnable()
{
    // The subscription is tied to the enabled time, because this runs again at each enabling and
    // handlers would otherwise pile up.
    buttonExit->OnClick.Subscribe(WhileEnabled(), [this] { ExitMiniGame(); });
}

void BoxOfficeUI::ExitMiniGame()
{
    // The register still counts as taken when the revert is asked for, and is given up only
    // afterwards.
    _gameplayStateMachine->RevertToPreviousState();
    _boxOfficeMiniGameRef->Value().ExitCashRegister();
}

void BoxOfficeUI::ActivateInputPanel(bool isCash)
{
    Show(isCash ? BoxOfficeScreenUI::Panel::Cash : BoxOfficeScreenUI::Panel::Card);
}

void BoxOfficeUI::Show(BoxOfficeScreenUI::Panel panel)
{
    // Basic matches neither test, so it closes both input panels.
    cashInputPanel->node->SetActive(panel == BoxOfficeScreenUI::Panel::Cash);
    cardInputPanel->node->SetActive(panel == BoxOfficeScreenUI::Panel::Card);
    boxOfficeScreenUI->SetActivePanel(panel);
}

}
