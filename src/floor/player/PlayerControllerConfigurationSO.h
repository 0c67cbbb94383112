#pragma once

#include "engine/core/DataAsset.h"

/// The player's tuning values.
struct PlayerControllerConfigurationSO
{
    struct CameraLookSettings
    {
        /// Degrees per pixel. The settings overwrite it.
        float MouseSensitivity = 0;
        bool InvertMouseX = false;
        bool InvertMouseY = false;

        JSON_FIELDS(MouseSensitivity, InvertMouseX, InvertMouseY)
    };

    CameraLookSettings CameraLook;

    JSON_FIELDS(CameraLook)

    static PlayerControllerConfigurationSO& Instance()
    {
        return engine::DataAsset::Get<PlayerControllerConfigurationSO>(
            "Configurations/PlayerControllerConfigurationSO");
    }
};
