#include "floor/placement/ObjectTriggerZone.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "floor/GameLayers.h"

namespace Systems::PlaceableObjectSystem
{

static constexpr Color _correctColor = Colors::Green, _wrongColor = Colors::Red;

void ObjectTriggerZone::Check()
{
    CanPlacement = !_forceDisableCanPlacement && IsFreeAt(node->Position(), node->Rotation());
    placementGrid->material->color = CanPlacement ? _correctColor : _wrongColor;
}

bool ObjectTriggerZone::IsFreeAt(Vec3 position, Quat rotation) const
{
    const auto isTouched = [&](Vec3 center, Vec3 size, const auto& counts) {
        return std::ranges::any_of(
            Physics::OverlapBox(position + rotation * center, size, rotation, LayerMask::AllBut({GameLayers::Floor})),
            [&](const Ref<Collider>& other) { return !other->node->IsInside(*node->Parent()) && counts(*other); });
    };
    const auto isSolid = [](const Collider& other) { return !other.IsTrigger(); };
    // Racks in the doorway would shut the customers in, or out: its opening has nothing solid to stop them.
    const auto isKeptClear = [this](const Collider& other) { return isRack && other.node->Get<NoRackZone>(); };
    const BoxCollider& room = node->Require<BoxCollider>();
    return !isTouched(room.Center(), room.Size(), isSolid) && !isTouched(body.Center(), body.Size(), isKeptClear);
}

}
