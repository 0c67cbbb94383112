#pragma once

#include "engine/Engine.h"
#include "engine/widgets/controls/Toggle.h"

/// A toggle group that shows one object for each of its toggles.
class AdvancedToggleGroup : public ToggleGroup
{
public:
    struct ToggleParam
    {
        Ref<Toggle> toggle;
        Ref<Node> setActive;
    };

    void Initialize();
    /// Leaves the first toggle on, having let every object hear of its own.
    void SetDefaultToggle();
    void RebuildLayout();

    std::vector<ToggleParam> toggleParams;

private:
    void OnCreate() override { Initialize(); }
    void OnStart() override;
};
