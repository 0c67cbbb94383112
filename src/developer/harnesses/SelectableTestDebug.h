#pragma once

#include "engine/widgets/text/Label.h"
#include "floor/selection/ISelectable.h"

/// Shows how well the view is aligned with its node, which needs a ResponsiveSelectableObject to be told.
class SelectableTestDebug : public Behaviour, public ISelectable, public ILookPercentageDebuggable
{
public:
    Ref<Node> Transform() const override { return node; }

    Ref<Label> lookPercentageLabel;

private:
    void OnUpdate() override { lookPercentageLabel->SetText(fmt::format("{:.3f}", LookPercentage)); }
};
