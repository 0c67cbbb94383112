/*
 * Lists the object with the responsive selector while it is enabled, and takes it off the list
 * when it is disabled.
 */
#include "floor/selection/ResponsiveSelectableObject.h"

#include "app/startup/ApplicationSystem.h"
#include "floor/selection/Selectors.h"

namespace Systems::SelectionSystem
{

Ref<Node> ResponsiveSelectableObject::Transform() const
{
    return ApplicationSystem::IsQuitting() ? nullptr : node;
}

void ResponsiveSelectableObject::OnEnable()
{
    // The look-percentage component is looked up only here, so one added later is not noticed
    // until the object is enabled again.
    ResponsiveSelector::Selectables->push_back({this, node->Get<ILookPercentageDebuggable>()});
}

void ResponsiveSelectableObject::OnDisable()
{
    std::erase_if(*ResponsiveSelector::Selectables,
                  [this](const auto& entry) { return entry.selectable.Get() == this; });
}

}
