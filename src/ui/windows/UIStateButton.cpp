/*
 * Turns a button click into a switch on one of two state machines. Construct picks the machine,
 * OnEnable listens for as long as the component is enabled, and a click maps ButtonState to a
 * state name or to a step back.
 */
#include "ui/windows/UIStateButton.h"

#include "engine/widgets/controls/Button.h"
#include "ui/windows/HudManager.h"
#include "ui/windows/UIManager.h"

void UIStateButton::Construct(UIManager& uiManager, HudManager& hudManager)
{
    // The choice is made once, so isHud must be set before this call. The cast gives both branches
    // the common base type.
    _uiStateMachine = isHud ? static_cast<UIStateMachine&>(hudManager) : uiManager;
}

void UIStateButton::OnEnable()
{
    node->Require<Button>().OnClick.Subscribe(WhileEnabled(), [this] { OnButtonClicked(); });
}

void UIStateButton::OnButtonClicked()
{
    // The name must be registered with the chosen machine by the time of the click, or SetNewState
    // throws.
    switch (ButtonState)
    {
    case SetStateButtonType::Previous:
        return _uiStateMachine->RevertToPreviousState();
    case SetStateButtonType::Hud:
        return _uiStateMachine->SetNewState("UIHudState");
    case SetStateButtonType::Settings:
        return _uiStateMachine->SetNewState("UISettingState");
    case SetStateButtonType::Donate:
        return _uiStateMachine->SetNewState("UIDonateState");
    case SetStateButtonType::DailyQuest:
        return _uiStateMachine->SetNewState("UIDailyQuestState");
    case SetStateButtonType::EndDayResultWindow:
        return _uiStateMachine->SetNewState("UIEndDayResultState");
    }
}
