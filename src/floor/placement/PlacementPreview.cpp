/*
 * Swaps the materials of every renderer under the root for one translucent copy, and puts the
 * remembered ones back later. Because the renderers share that copy, one colour change tints the
 * whole ghost.
 */
#include "floor/placement/PlacementPreview.h"

#include "app/extensions/RendererExtensions.h"
#include "engine/render/Outline.h"

namespace Systems::PlaceableObjectSystem
{

void PlacementPreview::SetTransparentMaterial()
{
    for (const Ref<Outline>& outline : _rootTransform->GetAllInTree<Outline>())
        outline->SetEnabled(false);
    // The originals must be read before the swap. SetOriginMaterials gives back just what was read
    // here.
    GetOriginalMaterials(*_rootTransform);
    SetMaterial(false);
}

void PlacementPreview::GetOriginalMaterials(Node& object)
{
    _renderers = object.GetAllInTree<MeshRenderer>();
    _originMaterialRenderers = RendererExtensions::GetMaterials(_renderers);
}

void PlacementPreview::SetMaterial(bool isOriginal)
{
    if (isOriginal)
        RendererExtensions::SetMaterials(_renderers, _originMaterialRenderers);
    else
        RendererExtensions::SetMaterials(_renderers, {_previewMaterialInstance});
}

void PlacementPreview::ApplyFeedbackToPreview(bool validity)
{
    _previewMaterialInstance->color = (validity ? Colors::White : Colors::Red).WithAlpha(0.5f);
}

}
