#pragma once

#include "app/Namespaces.h"
#include "app/localization/LocalizationText.h"
#include "engine/widgets/controls/Button.h"
#include "ui/tutorial/TutorialData.h"

namespace UI::Tutorial
{

/// A window with a text and a button. The step that shows it also hides it.
class TutorialModal : public Behaviour
{
public:
    void SetData(const TutorialData::Data& data) { titleTextLocalization->SetFullKey(data.ModalKey()); }
    void CloseBtn() { OnClose(); }

    Ref<Button> doneButton;
    Ref<LocalizationText> titleTextLocalization;
    Event<> OnClose;

private:
    void OnStart() override { doneButton->OnClick.Subscribe(this, &TutorialModal::CloseBtn); }
};

}
