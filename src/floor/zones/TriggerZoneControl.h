#pragma once

#include "engine/Engine.h"

namespace engine
{
class Collider;
}

/// Knows whether the player is inside the trigger on its node.
class TriggerZoneControl : public Behaviour
{
public:
    Event<> onEnterZone;
    Event<> onExitZone;
    bool IsPlayerInside = false;

private:
    void OnCreate() override;
    void OnPlayerEnter();
    void OnPlayerExit();

    /// The player's colliders inside.
    int _zoneCount = 0;
};

/// The one zone that can be found without a reference.
class BrolickTriggerZoneControl : public TriggerZoneControl, public Singleton<BrolickTriggerZoneControl>
{
private:
    void OnStart() override { BecomeInstance(); }
};
