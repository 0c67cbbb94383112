/*
 * Gives the counter and the cash panel one place to reach the register's display, so neither needs
 * to know the screen itself. The sums are passed on to the screen unchanged, and nothing of the
 * sale is stored here.
 */
#pragma once

#include "app/Namespaces.h"
#include "floor/checkout/BoxOfficeScreenUI.h"

class BoxOfficeMiniGameRef;
class GameplayStateMachine;
class HudManager;

namespace engine
{
class Button;
}

namespace MiniGames::BoxOfficeMiniGame
{

/// The checkout's overlay: the two payment panels and the way out.
class BoxOfficeUI : public Behaviour
{
public:
    void Construct(BoxOfficeMiniGameRef& boxOfficeMiniGameRef, HudManager& hudManager,
                   GameplayStateMachine& gameplayStateMachine);

    void ExitMiniGame();
    void ActivateInputPanel(bool isCash);
    // Also the state set at construction, and the one to which each credited sale returns.
    void DeactivateInputPanels() { Show(BoxOfficeScreenUI::Panel::Basic); }

    void SetReceivedCash(Decimal cash) { boxOfficeScreenUI->SetReceivedCash(cash); }
    void SetTotalCash(Decimal cash) { boxOfficeScreenUI->SetTotalCash(cash); }
    void SetChangeCash(Decimal cash) { boxOfficeScreenUI->SetChangeCash(cash); }
    // Unlike the other sums, which the counter sets when the customer pays, this one follows each
    // note and coin the player lays down or takes back.
    void SetGivingChangeCash(Decimal cash) { boxOfficeScreenUI->SetGivingChangeCash(cash); }
    void SetWorldUIPosition(const Node& rectTransform) { boxOfficeScreenUI->SetRectTransform(rectTransform); }

    Ref<CashUI> cashInputPanel;
    Ref<CreditCardUI> cardInputPanel;
    Ref<BoxOfficeScreenUI> boxOfficeScreenUI;
    Ref<Button> buttonExit;

private:
    void OnEnable() override;
    void Show(BoxOfficeScreenUI::Panel panel);

    Ref<GameplayStateMachine> _gameplayStateMachine;
    // The holder is kept, not the counter, which enters itself there in its own Construct; the
    // value is read only on leaving.
    BoxOfficeMiniGameRef* _boxOfficeMiniGameRef = nullptr;
};

}
