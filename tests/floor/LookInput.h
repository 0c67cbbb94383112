#pragma once

#include "engine/render/Camera.h"
#include "floor/player/PlayerControllerConfigurationSO.h"
#include "floor/player/PlayerLook.h"

/// Turns the player's view towards that point, by look input as a drag of the look area gives it.
inline void TurnViewTowards(Vec3 point)
{
    const Vec3 way = point - Camera::Main()->node->Position();
    const Vec2 wanted(glm::degrees(std::atan2(-way.y, glm::length(Flat(way)))), glm::degrees(std::atan2(way.x, way.z)));
    const Vec2 now = PlayerLook::Instance().TargetAngles();
    const float degreesPerPixel = PlayerControllerConfigurationSO::Instance().CameraLook.MouseSensitivity;
    PlayerLook::Instance().CameraRotation(Vec2(std::remainder(wanted.y - now.y, 360.0f), now.x - wanted.x) /
                                          degreesPerPixel);
}
