#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"

namespace engine
{
class Collider;
class MeshRenderer;
}

namespace Systems::PlaceableObjectSystem
{

/// Marks the triggers on its node as no place for a rack.
class NoRackZone : public Behaviour
{
};

/// The room that a placeable object claims: the trigger on its node, shown on the floor while anything is moved.
/// Whatever solid comes into that room, or a NoRackZone into a rack's, rules the spot out until it leaves.
class ObjectTriggerZone : public Behaviour
{
public:
    /// While set, the spot is ruled out whatever is there.
    void ForceDisableCanPlacement(bool disable);
    bool GetCurrentForceDisableState() const { return _forceDisableCanPlacement; }
    /// Until the next physics step the room tells of where the object stood before the turn.
    void Turned() { _isTurnSeen = false; }
    bool IsTurnSeen() const { return _isTurnSeen; }

    bool CanPlacement = true;
    bool isRack = false;
    Ref<MeshRenderer> placementGrid;
    /// The object whose move last showed this room.
    Ref<PlaceableObjectSystem::ObjectPlaceable> ObjectPlaceable;

private:
    void OnCreate() override;
    void OnPhysicsStep() override { _isTurnSeen = true; }
    void Touched(const Collider& other, bool isInside);
    bool Counts(const Collider& other) const;
    void Show(bool canPlacement);

    bool _forceDisableCanPlacement = false;
    bool _isTurnSeen = true;
};

}
