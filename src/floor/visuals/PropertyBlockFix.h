#pragma once

#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"

/// Clears what renderers hold apart from their material, which is their tint, whenever it is enabled.
class PropertyBlockFix : public Behaviour
{
public:
    bool getChildren = true;
    bool getOnObject = true;

private:
    void OnEnable() override
    {
        for (const Ref<MeshRenderer>& renderer : node->GetAllInTree<MeshRenderer>(Search::All))
            if (renderer->node == node ? getOnObject : getChildren)
                renderer->tint = Colors::White;
    }
};
