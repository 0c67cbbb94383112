#include "floor/player/PlayerLook.h"

#include "engine/tween/Tweens.h"
#include "floor/player/PlayerControllerConfigurationSO.h"

void PlayerLook::OnCreate()
{
    BecomeInstance();
}

void PlayerLook::CameraRotation(Vec2 input)
{
    if (_isLockedForAnimation)
        return;
    const auto& config = PlayerControllerConfigurationSO::Instance().CameraLook;
    const Vec2 degrees = input * config.MouseSensitivity;
    _yRotation += config.InvertMouseX ? -degrees.x : degrees.x;
    _xRotation = std::clamp(_xRotation + (config.InvertMouseY ? degrees.y : -degrees.y), -MAX_PITCH, MAX_PITCH);
    IsClamping = std::abs(_xRotation) >= MAX_PITCH;
}

void PlayerLook::OnLateUpdate()
{
    if (_isLockedForAnimation)
        return;
    // The body's yaw is eased as an angle, not along the shorter arc, so that a swipe of more than half a turn
    // turns the way the finger went. It is read back first, in case a tween has turned the body meanwhile.
    _bodyYaw += DeltaAngle(_bodyYaw, playerBody->Angles().y);
    _bodyYaw += (_yRotation - _bodyYaw) * DampingValue;
    playerBody->SetRotation(Euler(0, _bodyYaw, 0));
    node->SetLocalRotation(Slerp(node->LocalRotation(), Euler(_xRotation, 0, 0), DampingValue));
}

Task<> PlayerLook::SetLookDirection(Vec3 direction)
{
    constexpr float TurnSeconds = 0.3f;
    _isLockedForAnimation = true;
    co_await Tweens::LookAt(playerBody, direction, TurnSeconds);

    _yRotation = _bodyYaw = playerBody->Angles().y;
    _xRotation = 0;
    Tweens::Rotate(playerBody, Euler(0, _yRotation, 0), TurnSeconds);
    co_await Tweens::RotateLocal(node, NoRotation, TurnSeconds);
    _isLockedForAnimation = false;
}
