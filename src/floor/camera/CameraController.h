#pragma once

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "floor/player/PlayerControllerConfigurationSO.h"

/// Gives the virtual camera on its node, and the overlay camera, the player's field of view.
class CameraController : public Behaviour
{
public:
    Ref<Camera> _additiveCameraOverlay;

private:
    void OnCreate() override
    {
        const float fieldOfView = PlayerControllerConfigurationSO::Instance().Camera.FieldOfView;
        node->Require<VirtualCamera>().fieldOfView = fieldOfView;
        if (_additiveCameraOverlay)
            _additiveCameraOverlay->fieldOfView = fieldOfView;
    }
};
