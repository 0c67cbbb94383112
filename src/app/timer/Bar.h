#pragma once

#include "engine/Engine.h"
#include "engine/widgets/Image.h"

/// Shows a fraction as the fill of an image.
class Bar : public Behaviour
{
public:
    void OnValueChanged(float valueInParts) { filler->SetFillAmount(valueInParts); }

    Ref<Image> filler;
};
