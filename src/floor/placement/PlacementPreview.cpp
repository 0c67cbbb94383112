#include "floor/placement/PlacementPreview.h"

#include "app/extensions/RendererExtensions.h"
#include "engine/render/Outline.h"
#include "floor/GameLayers.h"

namespace Systems::PlaceableObjectSystem
{

void PlacementPreview::SetTransparentMaterial()
{
    for (const Ref<Outline>& outline : _rootTransform->GetAllInTree<Outline>())
        outline->SetEnabled(false);
    GetOriginalMaterials(*_rootTransform);
    SetMaterial(false);
}

void PlacementPreview::GetOriginalMaterials(Node& object)
{
    _renderers = object.GetAllInTree<MeshRenderer>(Search::All);
    std::erase_if(_renderers, [](const auto& each) { return each->node->GetLayer() == GameLayers::TriggerObject; });
    _originMaterialRenderers = RendererExtensions::GetMaterials(_renderers);
}

void PlacementPreview::SetMaterial(bool isOriginal)
{
    for (size_t i = 0; i < _renderers.size(); ++i)
        if (_renderers[i])
            _renderers[i]->material = isOriginal ? _originMaterialRenderers[i] : _previewMaterialInstance;
}

void PlacementPreview::ApplyFeedbackToPreview(bool validity)
{
    _previewMaterialInstance->color = (validity ? Colors::White : Colors::Red).WithAlpha(0.5f);
}

}
