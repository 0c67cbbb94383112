#include "floor/zones/TriggerZoneControl.h"

#include "engine/physics/Collider.h"
#include "engine/physics/TriggerSensor.h"
#include "floor/GameLayers.h"
#include "floor/player/Player.h"

void TriggerZoneControl::OnCreate()
{
    auto& sensor = node->GetOrAdd<TriggerSensor>();
    sensor.layers = LayerMask::Of({GameLayers::Player});
    sensor.OnEnter.Subscribe(this, [this](const Collider& other) { Count(other, 1); });
    sensor.OnExit.Subscribe(this, [this](const Collider& other) { Count(other, -1); });
}

void TriggerZoneControl::Count(const Collider& other, int change)
{
    if (!other.node->Get<Player>())
        return;
    _zoneCount = std::max(_zoneCount + change, 0);
    if (std::exchange(IsPlayerInside, _zoneCount > 0) == (_zoneCount > 0))
        return;
    (IsPlayerInside ? onEnterZone : onExitZone)();
    Log::Info("{}", IsPlayerInside ? "Enter zone" : "Exit zone");
}
