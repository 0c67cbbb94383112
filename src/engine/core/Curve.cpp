/*
 * Keeps keys sorted with no two at one time, which the binary searches and the divisions by time
 * rely on.
 */
#include "engine/core/Curve.h"

#include <algorithm>

namespace engine
{

Curve::Curve(std::initializer_list<Key> keys)
{
    for (const Key& key : keys)
        AddKey(key);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue)
{
    Curve line{{startTime, startValue}, {endTime, endValue}};
    // Slopes of 0 would ease in and out instead of giving a straight line.
    line.SmoothSlopes();
    return line;
}

void Curve::AddKey(Key key)
{
    const auto place = std::ranges::lower_bound(_keys, key.time, {}, &Key::time);
    if (place != _keys.end() && place->time == key.time)
        *place = key;
    else
        _keys.insert(place, key);
}

void Curve::SmoothSlopes()
{
    if (_keys.size() < 2)
        return;
    // An end key stands in for its missing neighbour. Values 0, 2, 3 at times 0, 1, 3 get slopes
    // 2, 1 and 0.5.
    for (std::size_t i = 0; i < _keys.size(); ++i)
    {
        const Key& before = _keys[i == 0 ? 0 : i - 1];
        const Key& after = _keys[std::min(i + 1, _keys.size() - 1)];
        _keys[i].inSlope = _keys[i].outSlope = (after.value - before.value) / (after.time - before.time);
    }
}

float Curve::Evaluate(float time) const
{
    if (_keys.empty())
        return 0;
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin())
        return next->value;
    const Key& from = next[-1];
    if (next == _keys.end())
        return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    // From (0, 0) to (2, 4) with slopes of 2, time 0.5 gives t 0.25, blend 0.15625 and bend
    // 0.1875: 0.625 + 0.375 = 1, on the line.
    const float blend = t * t * (3 - 2 * t);
    const float bend = t * (1 - t) * ((1 - t) * from.outSlope - t * next->inSlope);
    return from.value + (next->value - from.value) * blend + bend * span;
}

}
