/*
 * Shows the sums of the running sale on the register's screen and switches between its panels.
 * Every sum goes through one formatter, so all the labels treat zero and cents alike.
 */
#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"
#include "engine/core/Decimal.h"
#include "engine/widgets/text/Label.h"

#include <map>

namespace MiniGames::BoxOfficeMiniGame
{

/// The screen of the register. It lives in the HUD scene, and the counter puts it in its place.
class BoxOfficeScreenUI : public Behaviour
{
public:
    enum class Panel
    {
        Basic,
        Cash,
        Card
    };

    void SetActivePanel(Panel panel)
    {
        // One pass sets every panel on or off, so at most one stays on. A panel that has no entry
        // in the map leaves them all off.
        for (const auto& [key, object] : panels)
            object->SetActive(key == panel);
    }

    void SetRectTransform(const Node& rectTransform) { node->MoveTo(rectTransform); }

    void SetReceivedCash(Decimal cash) { SetTextCash(*receivedCashText, cash); }
    void SetChangeCash(Decimal cash) { SetTextCash(*changeCashText, cash); }
    void SetGivingChangeCash(Decimal cash) { SetTextCash(*givingCashText, cash); }

    void SetTotalCash(Decimal cash)
    {
        // The total has two labels, and writing both here keeps them equal.
        SetTextCash(*totalCashText, cash);
        SetTextCash(*totalCashCardText, cash);
    }

    Ref<Label> receivedCashText;
    Ref<Label> totalCashText;
    Ref<Label> changeCashText;
    Ref<Label> givingCashText;
    Ref<Label> totalCashCardText;
    std::map<Panel, Ref<Node>> panels;

private:
    static void SetTextCash(Label& text, Decimal cashValue)
    {
        // Zero leaves the label blank, so exact payment shows no change at all; 12.5 is shown as
        // 12.50$.
        text.SetText(cashValue == 0 ? "" : cashValue.ToString("0.00") + "$");
    }
};

}
