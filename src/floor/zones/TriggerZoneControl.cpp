/*
 * Turns the sensor's callbacks for single colliders into one enter and one exit event per visit. A
 * collider counts when it is on the Player layer and its own node has a Player.
 */
#include "floor/zones/TriggerZoneControl.h"

#include "engine/physics/Collider.h"
#include "engine/physics/TriggerSensor.h"
#include "floor/GameLayers.h"
#include "floor/player/Player.h"

void TriggerZoneControl::OnCreate()
{
    auto& sensor = node->GetOrAdd<TriggerSensor>();
    sensor.layers = LayerMask::Of({GameLayers::Player});
    sensor.OnEnter.Subscribe(this, [this](const Collider& other) {
        if (other.node->Get<Player>())
            OnPlayerEnter();
    });
    sensor.OnExit.Subscribe(this, [this](const Collider& other) {
        if (other.node->Get<Player>())
            OnPlayerExit();
    });
}

void TriggerZoneControl::OnPlayerEnter()
{
    // With two colliders, the first makes 1 and raises onEnterZone, and the second makes 2 and
    // returns. On the way out 1 returns, and 0 raises onExitZone.
    ++_zoneCount;
    if (IsPlayerInside || _zoneCount <= 0)
        return;
    // Set before the event, so handlers already see the new state.
    IsPlayerInside = true;
    onEnterZone();
    Log::Info("Enter zone");
}

void TriggerZoneControl::OnPlayerExit()
{
    --_zoneCount;
    if (!IsPlayerInside || _zoneCount > 0)
        return;
    _zoneCount = 0;
    IsPlayerInside = false;
    onExitZone();
    Log::Info("Exit zone");
}
