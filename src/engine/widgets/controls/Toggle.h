#pragma once

#include "engine/widgets/controls/Control.h"

namespace engine
{

class ToggleGroup;

/// On or off; a tap changes which.
class Toggle final : public Control
{
public:
    bool IsOn() const { return _isOn; }
    /// Switches the others of its group off first. The one that is on in a group stays on.
    void SetOn(bool on);
    void SetGroup(Ref<ToggleGroup> group);

    /// Raised for every real change, by code too.
    Event<bool> OnChanged;

private:
    void OnTap() override { SetOn(!_isOn); }
    void Change(bool on);

    bool _isOn = false;
    Ref<ToggleGroup> _group;
};

/// Toggles of which at most one is on.
class ToggleGroup : public Behaviour
{
public:
    /// Whether the one that is on may be switched off.
    bool allowsNone = false;

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> _toggles;
};

}
