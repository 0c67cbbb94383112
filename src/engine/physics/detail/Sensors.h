#pragma once

#include "engine/physics/TriggerSensor.h"

namespace engine::detail
{

class ColliderProxy;

/// Works out what enters and leaves the sensors. A sensor at rest looks only at the colliders that have changed.
class Sensors
{
public:
    void Add(TriggerSensor& sensor) { _sensors.emplace_back(sensor); }
    void NoteChange(ColliderProxy& proxy);
    /// The collider is about to be gone, so its exits cannot wait for the next step.
    void Forget(Collider& collider);
    void Step();

private:
    struct Crossing
    {
        Ref<TriggerSensor> sensor;
        Ref<Collider> collider;
    };

    void Update(TriggerSensor& sensor);
    void Check(TriggerSensor& sensor, Collider& other);
    static bool Senses(const TriggerSensor& sensor, const ColliderProxy& other);
    static void Raise(std::vector<Crossing>& crossings, Event<Collider> TriggerSensor::* event);

    std::vector<Ref<TriggerSensor>> _sensors;
    std::vector<Ref<Collider>> _changed;
    std::vector<Ref<Collider>> _candidates;
    std::vector<Crossing> _exits;
    std::vector<Crossing> _enters;
    std::vector<Crossing> _stays;
};

}
