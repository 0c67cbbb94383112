#pragma once

#include "engine/core/Json.h"

/// A number that writes keep within 0..1. One read from an asset stays as it is stored.
struct RangedFloat
{
    float value = 0;

    JSON_FIELDS(value)

    float Value() const { return value; }
    void SetValue(float newValue) { value = engine::Clamp01(newValue); }
};
