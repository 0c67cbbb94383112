#pragma once

#include "app/Namespaces.h"
#include "app/localization/LocalizationText.h"
#include "ui/tutorial/TutorialData.h"

namespace UI::Tutorial
{

/// The line that says what to do now.
class TutorialTip : public Behaviour
{
public:
    /// An empty key hides it.
    void SetData(const TutorialData::Data& data);
    /// Shown in place of the step's own text, until it is given nothing.
    void SetAdvice(const std::optional<TutorialData::Data>& advice);

    Ref<LocalizationText> localizationTipText;

private:
    void Refresh();

    TutorialData::Data _data;
    std::optional<TutorialData::Data> _advice;
};

}
