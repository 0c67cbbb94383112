#pragma once

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TriggerSensor.h"

namespace Quendal
{

/// Opens for the player, and swallows the loose boxes and empty order boxes that fall in.
class BinScript final : public Behaviour
{
public:
    Ref<TriggerSensor> near;
    Ref<TriggerSensor> inside;
    bool isOpened = false;

private:
    void OnCreate() override;
    void SetOpened(bool opened);
    void Swallow(const Collider& other);
};

}
