#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"
#include "engine/widgets/PointerTarget.h"

namespace UI::Tutorial
{

/// A hint that notices a finger or the mouse. Presses go on to the control that it is a child of.
class TutorialPointer : public Behaviour
{
public:
    void OnPointerEnter() { onPointerEnter(); }

    Event<> onPointerEnter;

private:
    void OnCreate() override
    {
        node->GetOrAdd<PointerTarget>().OnEnter.Subscribe(this, &TutorialPointer::OnPointerEnter);
    }
};

}
