/*
 * Fills one line from two sources: advice while there is some, otherwise the step's own data,
 * which stays stored meanwhile.
 */
#include "ui/tutorial/hints/TutorialTip.h"

#include "engine/widgets/Widget.h"

namespace UI::Tutorial
{

void TutorialTip::SetData(const TutorialData::Data& data)
{
    _data = data;
    Refresh();
}

void TutorialTip::SetAdvice(const std::optional<TutorialData::Data>& advice)
{
    // Stores the new advice and compares the old, so repeating it rebuilds no layout.
    if (std::exchange(_advice, advice) != advice)
        Refresh();
}

void TutorialTip::Refresh()
{
    const std::string key = _advice.value_or(_data).TipKey();
    node->SetActive(!key.empty());
    localizationTipText->SetFullKey(key);
    Widget::Of(*node).RebuildLayout();
}

}
