#pragma once

#include "engine/Engine.h"

/// Turns the body and pitches the head, on whose node it sits.
class PlayerLook : public Behaviour, public Singleton<PlayerLook>
{
public:
    static constexpr float MAX_PITCH = 90;
    /// The share of the remaining turn that each frame makes.
    static constexpr float DampingValue = 0.1524698f;

    /// Adds finger travel, in pixels.
    void CameraRotation(Vec2 input);
    /// Turns the player to a point of the world and levels the view. Look input is ignored meanwhile.
    Task<> SetLookDirection(Vec3 direction);

    /// The pitch and yaw that the view is turning towards.
    Vec2 TargetAngles() const { return {_xRotation, _yRotation}; }

    /// The pitch is at its limit.
    bool IsClamping = false;
    Ref<Node> playerBody;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    float _yRotation = 0;
    float _xRotation = 0;
    /// The yaw that the body shows, counted on over whole turns like the target.
    float _bodyYaw = 0;
    bool _isLockedForAnimation = false;
};
