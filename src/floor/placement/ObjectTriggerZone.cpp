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
    const BoxCollider& room = node->Require<BoxCollider>();
    const auto inTheRoom = Physics::OverlapBox(position + rotation * room.Center(), room.Size(), rotation,
                                               LayerMask::AllBut({GameLayers::Floor}));
    return std::ranges::none_of(inTheRoom, [this](const Ref<Collider>& other) {
        return !other->node->IsInside(*node->Parent()) &&
               (!other->IsTrigger() || (isRack && other->node->Get<NoRackZone>()));
    });
}

}
