/*
 * Keeps a group to one toggle that is on: SetOn turns the others off through Change, which skips
 * the group's rule, and then changes this one.
 */
#include "engine/widgets/controls/Toggle.h"

#include <utility>

namespace engine
{

void Toggle::SetOn(bool on)
{
    if (_group && !on && !_group->allowsNone)
        return;
    // Loops over a copy, since an OnChanged handler may alter the group's list.
    if (_group && on)
        for (const Ref<Toggle>& other : std::vector(_group->_toggles))
            if (other && other.Get() != this)
                other->Change(false);
    Change(on);
}

void Toggle::SetGroup(Ref<ToggleGroup> group)
{
    if (_group)
        std::erase(_group->_toggles, Ref(this));
    _group = group;
    if (_group)
        _group->_toggles.emplace_back(this);
    if (_isOn)
        SetOn(true);
}

void Toggle::Change(bool on)
{
    if (std::exchange(_isOn, on) != on)
        OnChanged(on);
}

}
