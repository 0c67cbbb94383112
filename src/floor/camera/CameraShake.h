#pragma once

#include "engine/Engine.h"
#include "engine/tween/Tweens.h"

/// Shakes the camera, on whose node it sits.
class CameraShake : public Behaviour, public Singleton<CameraShake>
{
public:
    void OnShake(float duration, float strenght)
    {
        // A shake that began in the middle of another would leave the camera off centre.
        _position.Complete();
        _rotation.Complete();
        _position = Tweens::ShakePosition(node, duration, {Vec3(strenght)});
        _rotation = Tweens::ShakeRotation(node, duration, {Vec3(strenght)});
    }

    void DoShake(float duration, float strenght) { OnShake(duration, strenght); }

private:
    void OnStart() override { BecomeInstance(); }

    Tween _position;
    Tween _rotation;
};
