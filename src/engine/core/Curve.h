#pragma once

#include <initializer_list>
#include <vector>

namespace engine
{

/// A function through key points, cubic between them and level beyond the first and the last.
class Curve
{
public:
    struct Key
    {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);

    /// Adds a key in time order, replacing one at the same time.
    void AddKey(Key key);
    /// Gives every key the slope between its neighbours.
    void SmoothSlopes();
    const std::vector<Key>& Keys() const { return _keys; }

    /// 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    std::vector<Key> _keys;
};

}
