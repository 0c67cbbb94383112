#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"

namespace Systems::PlaceableObjectSystem
{

/// Shows an object as a translucent ghost, tinted by whether it may be put down.
class PlacementPreview
{
public:
    PlacementPreview(Ref<Node> root, const Material& previewMaterial)
        : _previewMaterialInstance(previewMaterial.Copy()), _rootTransform(root)
    {
    }

    void SetTransparentMaterial();
    void SetOriginMaterials() { SetMaterial(true); }
    void ApplyFeedbackToPreview(bool validity);

private:
    void GetOriginalMaterials(Node& object);
    void SetMaterial(bool isOriginal);

    MaterialPtr _previewMaterialInstance;
    Ref<Node> _rootTransform;
    std::vector<Ref<MeshRenderer>> _renderers;
    std::vector<MaterialPtr> _originMaterialRenderers;
};

}
