/*
 * Shows the selection as an outline on the selected node, behind an interface through which other
 * displays could be used. The outline component is added at the first selection, then switched on
 * and off under one name.
 */
#pragma once

#include "app/Namespaces.h"
#include "floor/selection/ISelectable.h"
#include "floor/visuals/SharedOutline.h"

namespace Systems::SelectionSystem
{

/// How the game as a whole shows what is selected.
class ISelectionResponse
{
public:
    virtual ~ISelectionResponse() = default;

    virtual void OnSelect(ISelectable& selectable) = 0;
    virtual void OnDeselect(ISelectable& selectable) = 0;
};

class OutlineSelectionResponse : public ISelectionResponse
{
public:
    static constexpr const char* SelectionOutlineName = "Selection";

    void OnSelect(ISelectable& selectable) override
    {
        selectable.Transform()->GetOrAdd<SharedOutline>().EnableFor(SelectionOutlineName);
    }

    void OnDeselect(ISelectable& selectable) override
    {
        // Looked up and not added, because Transform may be empty by now, as it is for a
        // ResponsiveSelectableObject while the application quits.
        if (const Ref<SharedOutline> outline = GetOn<SharedOutline>(selectable))
            outline->DisableFor(SelectionOutlineName);
    }
};

}
