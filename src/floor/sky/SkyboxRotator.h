#pragma once

#include "engine/Engine.h"
#include "engine/render/Material.h"

/// Turns the sky slowly round.
class SkyboxRotator
{
public:
    void Run(Material& material)
    {
        _currentRotation = Repeat(_currentRotation + rotationSpeed * Time::Delta(), 360);
        material.SetFloat("_Rotation", _currentRotation);
    }

    /// Degrees per second.
    float rotationSpeed = 1;

private:
    float _currentRotation = 0;
};
