#pragma once

#include "app/Namespaces.h"
#include "floor/selection/ISelectable.h"

namespace Systems::SelectionSystem
{

/// Makes its node selectable while it is enabled, also when the view only points near it.
class ResponsiveSelectableObject : public Behaviour, public ISelectable
{
public:
    /// Empty while the application is quitting.
    Ref<Node> Transform() const override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}
