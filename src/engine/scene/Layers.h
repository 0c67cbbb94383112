#pragma once

#include <cstdint>
#include <initializer_list>

namespace engine
{

/// One of 32 groups of nodes that rays, colliders and cameras tell apart.
using Layer = int;

namespace Layers
{
inline constexpr Layer Default = 0;
/// Left out of rays unless they ask for it.
inline constexpr Layer IgnoreRays = 2;
/// A game numbers its own layers from here.
inline constexpr Layer FirstFree = 6;
inline constexpr Layer Count = 32;
}

struct LayerMask
{
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }

    static constexpr LayerMask Of(std::initializer_list<Layer> layers)
    {
        LayerMask mask;
        for (const Layer layer : layers)
            mask.bits |= 1u << layer;
        return mask;
    }

    static constexpr LayerMask AllBut(std::initializer_list<Layer> layers) { return {~Of(layers).bits}; }

    constexpr bool Has(Layer layer) const { return (bits >> layer & 1) != 0; }
    constexpr bool operator==(const LayerMask&) const = default;
};

}
