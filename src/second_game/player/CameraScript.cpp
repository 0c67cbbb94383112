/*
 * Holds the wanted yaw and pitch in h and v and eases the real rotation towards them. Running
 * late, it takes the eyes' position after the ordinary updates have moved the body. Shaking comes
 * last, on CameraMain's local position.
 */
#include "second_game/player/CameraScript.h"

#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "second_game/game/AdvancedGameManager.h"
#include "second_game/game/SavedKeys.h"
#include "second_game/player/touch/Touchpad.h"

namespace Quendal
{

float CameraScript::ClampAngle(float angle, float min, float max)
{
    // Takes off one turn at most: 365 becomes 5, which is the same heading.
    if (angle < -360)
        angle += 360;
    if (angle > 360)
        angle -= 360;
    return std::clamp(angle, min, max);
}

float CameraScript::TimeSignature(float speed)
{
    // A dampening of 0.75 gives a speed of 133, and so a share of about 0.15.
    return 1 / (std::exp(-0.02f * speed) * 80 + 1);
}

void CameraScript::OnStart()
{
    cameraTransform = node;
    h = node->Angles().y;
    v = node->Angles().x;
    smoothRotation = node->Rotation();
}

void CameraScript::OnLateUpdate()
{
    const Vec2 mouse = std::exchange(_isWaking, false) ? Vec2(0) : Input::MouseDelta();
    // The touchpad's value is a rate and needs the frame time; mouse movement is already per
    // frame.
    const Vec2 input = Game().IsMobile() ? Touchpad::Instance().Value() * Time::Delta() : mouse * UnitsPerPixel;
    const float sensitivity = Preferences::GetFloat(Keys::MouseSensitivity, 1);
    h = ClampAngle(h + input.x * horizontalRotationSpeed * sensitivity, -360, 360);
    v = ClampAngle(v - input.y * verticalRotationSpeed * sensitivity, minVerticalAngle, maxVerticalAngle);

    newRotation = Euler(v, h, 0);
    const Vec3 angles = EulerAngles(Slerp(smoothRotation, newRotation, TimeSignature(100 / rotationDampening)));
    // Roll that the blend brings in is dropped.
    smoothRotation = Euler(angles.x, angles.y, 0);
    node->SetPose(eyes->Position(), smoothRotation);

    if (fCamShakeImpulse > 0)
        Shake();
}

void CameraScript::Shake()
{
    Vec3 position = Game().CameraMain->LocalPosition();
    for (int axis = 0; axis < 3; ++axis)
        position[axis] += Random::Between(-fCamShakeImpulse, fCamShakeImpulse) * 0.25f;
    Game().CameraMain->SetLocalPosition(position);

    fCamShakeImpulse -= fCamShakeImpulse * 4 * Time::Delta();
    // Decay alone would only creep towards zero, so a small rest is cut off.
    if (fCamShakeImpulse < 0.01f)
        fCamShakeImpulse = 0;
}

}
