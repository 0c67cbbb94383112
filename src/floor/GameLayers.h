#pragma once

#include "engine/scene/Layers.h"

/// The main game's layers.
namespace GameLayers
{
/// The player's body, which no ray should hit.
inline constexpr engine::Layer Player = engine::Layers::IgnoreRays;
/// Drawn over the world by the overlay camera.
inline constexpr engine::Layer Overlay = engine::Layers::FirstFree;
}
