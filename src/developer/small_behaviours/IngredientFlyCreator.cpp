/*
 * Takes a renderer from a pool, dresses it as the model and plays a jump together with a shrink,
 * after which the renderer goes back. The pool is built at the first flight and hangs under one
 * parent node, so destroying that node clears away idle and flying likenesses alike.
 */
#include "developer/small_behaviours/IngredientFlyCreator.h"

#include "engine/core/ObjectPool.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

namespace IngredientFlyCreator
{

namespace
{

// Also tells whether the pool exists: CreateFlyIngredient builds one when this is empty.
RunLocal<Ref<Node>> PoolParent;
RunLocal<ObjectPool<MeshRenderer>> FlyObjectsPool;

void BuildPool()
{
    *PoolParent = NewNode("IngredientFlyCreator_Pool");
    // The default material is made once and shared by all the flyers of this pool.
    const auto create = [defaultMaterial = Material::Create({.name = "Standard"})] {
        return Ref((*PoolParent)->Child("FlyIngredient").Add<MeshRenderer>(nullptr, defaultMaterial));
    };
    *FlyObjectsPool = ObjectPool<MeshRenderer>(
        {.create = create,
         .onTake = [](MeshRenderer& flyer) { flyer.node->SetActive(true); },
         .onReturn = [](MeshRenderer& flyer) { flyer.node->SetActive(false).SetLocalScale(1); },
         .destroy = [](MeshRenderer& flyer) { flyer.node->Destroy(); },
         .maxIdle = 50});
}

}

void CreateFlyIngredient(const Node& model, Vec3 startPosition, const Node& target, float duration, float scale)
{
    if (!*PoolParent)
        BuildPool();
    MeshRenderer& flyer = FlyObjectsPool->Take();
    flyer.node->SetPosition(startPosition).SetLocalScale(scale);
    if (const Ref<MeshRenderer> original = model.Get<MeshRenderer>())
    {
        flyer.mesh = original->mesh;
        flyer.material = original->material;
    }
    // Both tweens end together: for a duration of 2 the shrinking starts at 0.4 and lasts 1.6. The
    // target's position is read once, here, so a target that moves later is not followed.
    Sequence(flyer)
        .Append(Tweens::Jump(flyer.node, target.Position(), 1, 1, duration).With(Ease::InOutQuad))
        .Insert(duration * 0.2f, Tweens::Scale(flyer.node, 0, duration * 0.8f))
        .OnComplete(flyer, [&flyer] { FlyObjectsPool->Return(flyer); });
}

void ClearPool()
{
    // Emptied before the node goes, so that the next flight finds no parent and builds anew.
    if (const Ref<Node> parent = std::exchange(*PoolParent, nullptr))
        parent->Destroy();
    *FlyObjectsPool = {};
}

}
