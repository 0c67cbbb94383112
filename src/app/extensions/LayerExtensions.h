#pragma once

#include "engine/Engine.h"

#include <bit>

namespace LayerExtensions
{

/// The highest layer of the mask; -1 when it is empty or holds layer 31.
constexpr Layer LayerMaskToLayer(LayerMask layerMask)
{
    return layerMask.Has(31) ? -1 : int(std::bit_width(layerMask.bits)) - 1;
}

/// Everything below the node, but not the node itself.
inline void ChangeAllChildLayerMask(Node& transform, LayerMask toLayer)
{
    for (const Ref<Node>& child : transform.Children())
        child->SetLayerOfTree(LayerMaskToLayer(toLayer));
}

}
