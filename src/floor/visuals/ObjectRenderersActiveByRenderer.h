#pragma once

#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"

/// Draws everything on and below its node only while one of the watched renderers is enabled.
class ObjectRenderersActiveByRenderer : public Behaviour
{
public:
    bool isActive = false;
    std::vector<Ref<MeshRenderer>> renderersCheck;

private:
    void OnStart() override { _renderers = node->GetAllInTree<MeshRenderer>(Search::All); }

    void OnUpdate() override
    {
        const bool isAnyEnabled =
            std::ranges::any_of(renderersCheck, [](const auto& watched) { return watched && watched->IsEnabled(); });
        if (std::exchange(isActive, isAnyEnabled) == isAnyEnabled)
            return;
        RemoveEmpty(_renderers);
        for (const Ref<MeshRenderer>& renderer : _renderers)
            renderer->SetEnabled(isActive);
    }

    std::vector<Ref<MeshRenderer>> _renderers;
};
