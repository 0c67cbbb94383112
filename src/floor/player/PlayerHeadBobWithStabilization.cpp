/*
 * Each run eases the camera towards its rest position, adds the sway while the player walks on the
 * ground, and then re-aims it. The re-aim is left out while the pitch is at its limit.
 */
#include "floor/player/PlayerHeadBobWithStabilization.h"

#include "floor/player/PlayerLook.h"
#include "floor/player/PlayerMove.h"

static constexpr float AimDistance = 15;

void PlayerHeadBobWithStabilization::Init(PlayerMove& playerMove)
{
    _playerMove = playerMove;
}

void PlayerHeadBobWithStabilization::Run()
{
    const auto& config = PlayerControllerConfigurationSO::Instance().HeadBob;
    if (!config.Enable)
        return;

    Vec3 offset = Lerp(camera->LocalPosition(), _startPos, Time::Delta());
    if (_playerMove->IsWalkOnGround())
    {
        // The sideways wave runs at half the rate of the upward one, which draws the eight.
        const double phase = Time::Now() * config.Frequency * _playerMove->MoveSpeed;
        offset += Vec3(std::cos(phase * 0.5) * 2, std::sin(phase), 0) * config.Amplitude;
    }
    camera->SetLocalPosition(offset);

    if (playerLook->IsClamping)
        return;
    // Taken from the holder's height, without the sway, so the point aimed at doesn't sway along.
    const Vec3 eye = playerTransform->Position() + Axis::Up * cameraHolder->LocalPosition().y;
    camera->LookAt(eye + cameraHolder->Forward() * AimDistance, cameraHolder->Up());
}
