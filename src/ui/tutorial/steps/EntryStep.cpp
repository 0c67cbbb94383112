/*
 * Gives the steps their common way to show and clear hints: the tip goes through the
 * TutorialManager, the panel through the TutorialModule, the guide line through its own instance.
 * Steps that call LeadTo switch the line off in their own Exit.
 */
#include "ui/tutorial/steps/EntryStep.h"

#include "floor/player/PlayerLook.h"
#include "ui/tutorial/TutorialManager.h"
#include "ui/tutorial/TutorialModule.h"
#include "ui/tutorial/hints/TipLineVisualizer.h"

namespace UI::Tutorial::Steps
{

void EntryStep::ShowTip() const
{
    TutorialManager::Instance().SetTipData(_tutorialData.tip);
}

void EntryStep::ShowPanel() const
{
    TutorialModule::SetTutorialPanelData(_tutorialData.panel);
}

void EntryStep::ShowTipAndPanel() const
{
    ShowTip();
    ShowPanel();
}

void EntryStep::Reset()
{
    _listeners.Clear();
    TutorialManager::Instance().ResetTutorialsUIData();
}

void EntryStep::LeadTo(Vec3 point)
{
    TipLineVisualizer::Instance().SetNewTargetPosition(point);
    PlayerLook::Instance().SetLookDirection(point);
}

}
