/*
 * Shows or hides the task card and sets its two texts whenever the tutorial module announces new
 * panel data, from the call of Initialize on.
 */
#include "ui/tutorial/hints/TutorialPanelUISubscriber.h"

#include "app/localization/LocalizationText.h"
#include "ui/tutorial/TutorialModule.h"

namespace UI::Tutorial
{

void TutorialPanelUISubscriber::Initialize()
{
    TutorialModule::OnTutorialPanelDataChanged->Subscribe(this, &TutorialPanelUISubscriber::Show);
}

void TutorialPanelUISubscriber::Show(const TutorialData::Data& data)
{
    activePanel->SetActive(!data.IsEmpty());
    // GetOrAdd lets later calls reuse the same localizer.
    titleText->node->GetOrAdd<LocalizationText>().SetFullKey(data.PanelTitleKey());
    descriptionText->node->GetOrAdd<LocalizationText>().SetFullKey(data.PanelDescriptionKey());
}

}
