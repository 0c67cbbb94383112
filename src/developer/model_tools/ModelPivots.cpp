/*
 * Measures a model by the combined bounds of its renderers and turns the results from world space
 * into the node's own. The alignment uses the same bounds to shift the geometry, while the node
 * itself stays put, and then has the physics controller rebuild the collider.
 */
#include "developer/model_tools/ModelPivots.h"

#include "engine/core/VectorText.h"
#include "engine/render/MeshRenderer.h"

static Vec3 Logged(std::string_view what, Vec3 point)
{
    Log::Info("{}{}", what, point);
    return point;
}

Ref<Node> ModelPivots::ModelGeometryRoot() const
{
    // A renderer on the node itself is passed over, since moving that one would move the collider
    // along with the model.
    for (const Ref<MeshRenderer>& renderer : node->GetAllInTree<MeshRenderer>(Search::All))
        if (renderer->node != node)
            return renderer->node;
    Log::Error("modelGeometryRoot не найден: нет дочернего объекта с MeshRenderer");
    return nullptr;
}

Ref<ModelPhysicsController> ModelPivots::ModelPhysicsController() const
{
    const auto controller = node->Get<::ModelPhysicsController>();
    if (!controller)
        Log::Error("{0} is null", TypeOf<::ModelPhysicsController>.Name());
    return controller;
}

Bounds ModelPivots::GetCombinedBounds() const
{
    if (const std::optional<Bounds> bounds = VisibleBounds(*node))
        return *bounds;
    Log::Error("No renderers on model");
    // A box of no size at the node, so both pivots come out as the node's origin.
    return {node->Position(), node->Position()};
}

Vec3 ModelPivots::GetCenterPivot() const
{
    return Logged("Центр модели в локальных координатах: ", node->ToLocal(GetCombinedBounds().Center()));
}

Vec3 ModelPivots::GetGroundPivot() const
{
    // The middle of the underside: a centre of (2, 2, 5) with a lowest y of 1 gives (2, 1, 5) in
    // the world.
    const Bounds bounds = GetCombinedBounds();
    return Logged("Нижняя центральная точка в локальных координатах: ",
                  node->ToLocal(Flat(bounds.Center()) + Axis::Up * bounds.min.y));
}

void ModelPivots::AlignModelToColliderCenter()
{
    const Ref<BoxCollider> box = node->Get<BoxCollider>();
    if (!box)
        return Log::Error("BoxCollider not found!");
    // Without geometry or a physics controller the logged error is followed by the empty reference's.
    const Ref<Node> geometry = ModelGeometryRoot();
    // Shifts by the gap between the two centres: with the collider's at x = 5 and the model's at x
    // = 3, the geometry moves by 2.
    geometry->SetPosition(geometry->Position() + node->ToWorld(box->Center()) - GetCombinedBounds().Center());
    // Comes last because it removes the box whose centre was read above.
    ModelPhysicsController()->ConfigureModelObject();
    Log::Info("Модель выровнена по центру коллайдера");
}
