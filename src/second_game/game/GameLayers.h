#pragma once

#include "engine/Engine.h"

namespace Quendal
{

/// Whatever is in none of these, from doors to products, is on the default layer.
namespace GameLayers
{
inline constexpr Layer Ground = Layers::FirstFree;
inline constexpr Layer Buildings = Ground + 1;
inline constexpr Layer People = Ground + 2;
inline constexpr Layer Player = Ground + 3;
/// Drawn over everything else.
inline constexpr Layer InHand = Ground + 4;
inline constexpr Layer Hologram = Ground + 5;
inline constexpr Layer Slots = Ground + 6;
inline constexpr Layer ShopVolume = Ground + 7;
/// Triggers that only listen.
inline constexpr Layer Zones = Layers::IgnoreRays;
}

}
