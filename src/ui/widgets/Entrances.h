#pragma once

#include "engine/Engine.h"

/// Grows its node to full size each time it is switched on.
class DoScaleOnEnable : public Behaviour
{
public:
    void Init();

    float moveDuration = 1;
    float startScale = 0;
    bool useUnscaledTime = true;

private:
    void OnEnable() override;

    Vec3 _originalScale{1};
    bool _inited = false;
};

/// Slides its node into place each time it is switched on.
class MoveToTargetOnEnable : public Behaviour
{
public:
    void Init();

    float moveDuration = 1;
    /// The local position that it starts from, wherever its place is.
    Vec3 startOffset{0, -10, 0};
    bool useUnscaledTime = true;

private:
    void OnEnable() override;

    Vec3 _originalPosition{0};
    bool _inited = false;
};
