/*
 * Moves the water by adding to its texture offset every frame, on the material taken from this
 * node's renderer at the start.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Quendal
{

/// Slides the texture of the water on this node.
class WaterScript final : public Behaviour
{
public:
    float speed = 0.5f;
    MaterialPtr waterMaterial;
    Vec2 offset{0};

private:
    void OnStart() override { waterMaterial = node->Require<MeshRenderer>().material; }

    void OnUpdate() override
    {
        // At 0.5 one whole texture passes every 2 seconds, whatever the frame rate.
        offset.x += speed * Time::Delta();
        waterMaterial->SetTextureOffset("_MainTex", offset);
    }
};

}
