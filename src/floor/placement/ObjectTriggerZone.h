#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"
#include "engine/core/Geometry.h"

namespace engine
{
class MeshRenderer;
}

namespace Systems::PlaceableObjectSystem
{

/// Marks the triggers on its node as no place for a rack.
class NoRackZone : public Behaviour
{
};

/// The room that a placeable object claims: the trigger on its node, shown on the floor while anything is moved.
/// Nothing solid may stand in that room, and no rack in a NoRackZone.
class ObjectTriggerZone : public Behaviour
{
public:
    /// Looks at what is in the way where the object is now, and tints the footprint. The footprints share their
    /// material, so all of them take the tint.
    void Check();
    void ForceDisableCanPlacement(bool disable) { _forceDisableCanPlacement = disable; }
    bool GetCurrentForceDisableState() const { return _forceDisableCanPlacement; }
    /// Whether the object could stand with that pose.
    bool IsFreeAt(Vec3 position, Quat rotation) const;

    bool CanPlacement = true;
    bool isRack = false;
    Ref<MeshRenderer> placementGrid;

private:
    bool _forceDisableCanPlacement = false;
};

}
