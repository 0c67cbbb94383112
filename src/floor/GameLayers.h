#pragma once

#include "engine/scene/Layers.h"

/// The main game's layers.
namespace GameLayers
{
/// The player's body, which no ray should hit.
inline constexpr engine::Layer Player = engine::Layers::IgnoreRays;
/// Drawn over the world by the overlay camera.
inline constexpr engine::Layer Overlay = engine::Layers::FirstFree;
/// What the player holds or moves.
inline constexpr engine::Layer CameraStack = Overlay;
inline constexpr engine::Layer Floor = Overlay + 1;
inline constexpr engine::Layer Wall = Overlay + 2;
/// The room that racks and boxes claim, while something is being moved.
inline constexpr engine::Layer TriggerObject = Overlay + 3;
inline constexpr engine::Layer Box = Overlay + 4;
}
