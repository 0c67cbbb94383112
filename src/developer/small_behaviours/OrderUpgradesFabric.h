#pragma once

#include "app/audio/AudioController.h"
#include "app/audio/AudioDataConfig.h"
#include "engine/Engine.h"

/// Puts out a box with an upgrade, to the sound of a delivery.
class OrderUpgradesFabric : public Behaviour, public Singleton<OrderUpgradesFabric>
{
public:
    void Spawn()
    {
        Instantiate(boxWithUpgrade, {.parent = spawnTransform});
        AudioController::CreateSoundBuilder()
            .WithPosition(node->Position())
            .Play(AudioDataConfig::Instance().deliveryArrived, SoundConfiguration::Effect3D);
    }

    /// Never raised.
    Event<> OnDelivered;
    Template boxWithUpgrade;
    Ref<Node> spawnTransform;

private:
    void OnCreate() override { BecomeInstance(); }
};
