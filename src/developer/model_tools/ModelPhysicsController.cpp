/*
 * Swaps whatever colliders the node has for one fresh box that ignores the player's layer.
 */
#include "developer/model_tools/ModelPhysicsController.h"

#include "engine/render/MeshRenderer.h"
#include "floor/GameLayers.h"

void ModelPhysicsController::FitBoxCollider(BoxCollider& box, Node& root)
{
    // World bounds are taken into the root's space: under a root scaled by 2, a model 4 wide needs
    // a box 2 wide. With nothing to measure, the box keeps its size.
    if (const std::optional<Bounds> bounds = VisibleBounds(root, Search::All))
        box.SetSize(bounds->Transformed(glm::inverse(root.WorldMatrix())).Size());
}

void ModelPhysicsController::ConfigureModelObject()
{
    // Must come first, as it removes every collider on the node and would take the new box too.
    DestroyOldColliders();
    CreateBoxColliders();
}

void ModelPhysicsController::DestroyOldColliders()
{
    for (const Ref<Collider>& collider : node->GetAll<Collider>())
    {
        collider->SetEnabled(false); // The removal waits for the end of the frame.
        collider->Remove();
    }
}

void ModelPhysicsController::CreateBoxColliders()
{
    auto& box = node->Add<BoxCollider>();
    FitBoxCollider(box, *node);
    box.SetIgnoredLayers(LayerMask::Of({GameLayers::Player}));
}
