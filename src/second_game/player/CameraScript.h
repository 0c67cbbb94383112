#pragma once

#include "engine/Engine.h"
#include "engine/tween/Tweens.h"

namespace Quendal
{

/// Looks around by mouse or touchpad.
class CameraScript final : public Behaviour, public Singleton<CameraScript>
{
public:
    /// The mouse's movement in units of input.
    static constexpr float UnitsPerPixel = 0.1f;

    static float ClampAngle(float angle, float min, float max);
    /// The share of the remaining turn that one frame covers.
    static float TimeSignature(float speed);

    /// Degrees per unit of input.
    float horizontalRotationSpeed = 250;
    float verticalRotationSpeed = 150;
    float rotationDampening = 0.75f;
    float minVerticalAngle = -60;
    float maxVerticalAngle = 60;
    /// The yaw and pitch that it is turning to.
    float h = 0;
    float v = 0;
    Quat newRotation = NoRotation;
    Quat smoothRotation = NoRotation;
    Ref<Node> cameraTransform;
    float fCamShakeImpulse = 0;
    /// The camera stays at this node. It is no child of it, since the body turns after the camera.
    Ref<Node> eyes;

private:
    void OnCreate() override { BecomeInstance(); }
    void OnStart() override;
    void OnEnable() override { _isWaking = true; }
    void OnLateUpdate() override;
    void Shake();

    /// In the frame it is switched on, the mouse may have moved a free cursor onto the button that let the player go.
    bool _isWaking = false;
};

}
