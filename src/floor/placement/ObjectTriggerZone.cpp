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
    placementGrid->tint = CanPlacement ? _correctColor : _wrongColor;
}

void ObjectTriggerZone::Rest()
{
    placementGrid->tint = Color::Hex(0x5B6B7A);
}

bool ObjectTriggerZone::IsFreeAt(Vec3 position, Quat rotation) const
{
    const auto isTouched = [&](Vec3 center, Vec3 size, const auto& counts) {
        return std::ranges::any_of(
            Physics::OverlapBox(position + rotation * center, size, rotation, LayerMask::AllBut({GameLayers::Floor})),
            [&](const Ref<Collider>& other) { return !other->node->IsInside(*node->Parent()) && counts(*other); });
    };
    const auto isSolid = [](const Collider& other) { return !other.IsTrigger(); };
    const auto isClaimed = [this](const Collider& other) {
        return isRack && (other.node->Get<NoRackZone>() || other.node->Get<ObjectTriggerZone>());
    };
    const BoxCollider& room = node->Require<BoxCollider>();
    return !isTouched(room.Center(), room.Size(), isSolid) && !isTouched(body.Center(), body.Size(), isClaimed);
}

}
