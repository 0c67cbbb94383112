#pragma once

#include "engine/Engine.h"

namespace engine
{
class Label;
}

/// A switch whose knob slides between "on" and "off".
class UICustomOnOffToggle : public Behaviour
{
public:
    void OnValueChange(bool on);
    /// These two take the knob's present place.
    void RecordOnTransform() { onTransform = sliderToggle->LocalPosition(); }
    void RecordOffTransform() { offTransform = sliderToggle->LocalPosition(); }

    Observable<bool> isOn{true};
    /// The knob.
    Ref<Node> sliderToggle;
    Ref<Label> OnText;
    Ref<Label> OffText;
    Event<bool> OnValueChanged;
    Vec3 onTransform{0};
    Vec3 offTransform{0};

private:
    void OnCreate() override;
    void OnStart() override { OnValueChange(isOn.Value()); }
    void OnPointerClick();

    bool _changeInProgress = false;
};
