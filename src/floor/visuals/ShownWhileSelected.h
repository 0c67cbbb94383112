#pragma once

#include "floor/selection/ISelectable.h"

/// Gives the selection something to outline on an object that has no mesh of its own, such as a shelf.
class ShownWhileSelected : public Behaviour, public ISelectableResponse
{
public:
    void OnSelected() override { shown->SetActive(true); }
    void OnDeselected() override { shown->SetActive(false); }

    Ref<Node> shown;
};
