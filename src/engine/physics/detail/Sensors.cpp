#include "engine/physics/detail/Sensors.h"

#include "engine/physics/detail/PhysicsWorld.h"

namespace engine::detail
{
namespace
{

/// Where the collider is, or belongs, in a list that is sorted by age.
auto SlotOf(std::vector<Ref<Collider>>& sorted, const Collider& collider)
{
    return std::lower_bound(sorted.begin(), sorted.end(), Lifetime(collider), std::less<Lifetime>());
}

}

void Sensors::NoteChange(ColliderProxy& proxy)
{
    if (!std::exchange(proxy.isNews, true))
        _changed.emplace_back(proxy.collider);
    if (!proxy.sensor)
        return;
    proxy.sensor->_isStale = true;
    if (std::ranges::count(proxy.sensor->_own, Ref(proxy.collider)) == 0)
        proxy.sensor->_own.emplace_back(proxy.collider);
}

void Sensors::Forget(Collider& collider)
{
    if (const Ref<TriggerSensor> own = ColliderProxy::Of(collider)->sensor)
        own->_isStale = true;

    for (size_t i = 0; i < _sensors.size(); ++i)
    {
        TriggerSensor* sensor = _sensors[i].Get();
        if (!sensor)
            continue;
        const auto slot = SlotOf(sensor->_inside, collider);
        if (slot == sensor->_inside.end() || slot->Get() != &collider)
            continue;
        sensor->_inside.erase(slot);
        // When a whole scene goes there is nobody left to tell.
        if (collider.node->IsDoomed() && !sensor->node->IsDoomed())
            sensor->OnExit(collider);
    }
}

void Sensors::Step()
{
    RemoveEmpty(_sensors);
    std::erase_if(_changed, [](const Ref<Collider>& collider) { return !collider || !ColliderProxy::Of(*collider); });
    for (const Ref<TriggerSensor>& sensor : _sensors)
        Update(*sensor);
    for (const Ref<Collider>& collider : _changed)
        ColliderProxy::Of(*collider)->isNews = false;
    _changed.clear();

    Raise(_exits, &TriggerSensor::OnExit);
    Raise(_enters, &TriggerSensor::OnEnter);
    Raise(_stays, &TriggerSensor::OnStay);
}

void Sensors::Update(TriggerSensor& sensor)
{
    if (std::exchange(sensor._isStale, false))
    {
        std::erase_if(sensor._own, [&sensor](const Ref<Collider>& own) {
            const ColliderProxy* proxy = own ? ColliderProxy::Of(*own) : nullptr;
            return !proxy || !proxy->IsListed() || proxy->sensor.Get() != &sensor;
        });
        _candidates = sensor._inside;
        for (const Ref<Collider>& own : sensor._own)
            PhysicsWorld::Get().ForEachIn(ColliderProxy::Of(*own)->bounds, [this](const ColliderProxy& other) {
                _candidates.emplace_back(other.collider);
            });
        std::ranges::sort(_candidates, std::less<Lifetime>());
        _candidates.erase(std::unique(_candidates.begin(), _candidates.end()), _candidates.end());
        for (const Ref<Collider>& other : _candidates)
            Check(sensor, *other);
    }
    else if (!sensor._own.empty())
    {
        for (const Ref<Collider>& other : _changed)
            Check(sensor, *other);
    }

    if (sensor.OnStay.HasSubscribers())
        for (const Ref<Collider>& other : sensor._inside)
            _stays.push_back({sensor, other});
}

void Sensors::Check(TriggerSensor& sensor, Collider& other)
{
    const auto slot = SlotOf(sensor._inside, other);
    const bool wasInside = slot != sensor._inside.end() && slot->Get() == &other;
    if (Senses(sensor, *ColliderProxy::Of(other)) == wasInside)
        return;
    if (wasInside)
        sensor._inside.erase(slot);
    else
        sensor._inside.emplace(slot, other);
    (wasInside ? _exits : _enters).push_back({sensor, other});
}

bool Sensors::Senses(const TriggerSensor& sensor, const ColliderProxy& other)
{
    if (!sensor.IsRunning() || !other.IsListed() || !sensor.layers.Has(other.filter.layer))
        return false;
    return std::ranges::any_of(sensor._own, [&other](const Ref<Collider>& collider) {
        const ColliderProxy& own = *ColliderProxy::Of(*collider);
        return (collider->IsTrigger() || other.collider.IsTrigger()) && own.bounds.Intersects(other.bounds) &&
               PhysicsWorld::Get().CanTouch(own.filter, other.filter) && own.shape.Overlaps(other.shape);
    });
}

void Sensors::Raise(std::vector<Crossing>& crossings, Event<Collider> TriggerSensor::* event)
{
    for (const auto& [sensor, collider] : crossings)
        if (sensor && collider)
            (*sensor.*event)(*collider);
    crossings.clear();
}

}
