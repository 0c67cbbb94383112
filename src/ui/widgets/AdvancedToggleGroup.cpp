/*
 * Ties each toggle to the object it shows and puts it in this group, then shortly after the start
 * selects the first one and lays the widget out again.
 */
#include "ui/widgets/AdvancedToggleGroup.h"

void AdvancedToggleGroup::Initialize()
{
    for (const ToggleParam& param : toggleParams)
    {
        // The handler keeps its own copy of the Ref, so it does not depend on the vector element
        // staying in place.
        param.toggle->OnChanged.Subscribe(this, [shown = param.setActive](bool on) { shown->SetActive(on); });
        param.toggle->SetGroup(this);
    }
}

void AdvancedToggleGroup::OnStart()
{
    CallLater("SetDefaultToggle", 0.1f, [this] { SetDefaultToggle(); });
    CallLater("RebuildLayout", 0.1f, [this] { RebuildLayout(); });
}

void AdvancedToggleGroup::SetDefaultToggle()
{
    // With three toggles the calls go 1, 2, 3, 1.
    for (const ToggleParam& param : toggleParams)
        param.toggle->SetOn(true);
    if (!toggleParams.empty())
        toggleParams.front().toggle->SetOn(true);
}

void AdvancedToggleGroup::RebuildLayout()
{
    Widget::Of(*node).RebuildLayout();
}
