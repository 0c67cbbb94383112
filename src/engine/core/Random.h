#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <utility>

namespace engine
{

/// A stream of random numbers that is the same on every platform.
class RandomStream
{
public:
    explicit RandomStream(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Bits();
    /// From 0 up to, but without, 1.
    float Value();
    float Between(float min, float max);
    /// From `min` up to, but without, `end`; `min` when there is nothing in between.
    int Below(int min, int end);

private:
    std::uint64_t _state;
};

/// The game's stream, seeded by the Application. What is only drawn (particles) uses a RandomStream of its own.
namespace Random
{

RandomStream& Stream();

inline float Value()
{
    return Stream().Value();
}

inline float Between(float min, float max)
{
    return Stream().Between(min, max);
}

/// From `min` up to, but without, `end`.
inline int Below(int min, int end)
{
    return Stream().Below(min, end);
}

/// From `min` to `max`, both included.
inline int Int(int min, int max)
{
    return Stream().Below(min, max + 1);
}

inline bool Chance(float probability)
{
    return Value() < probability;
}

Vec2 InCircle();
Vec3 InSphere();

/// One item of a list; throws when it is empty.
template <class List>
const auto& Pick(const List& list)
{
    return list.at(Below(0, static_cast<int>(list.size())));
}

template <class List>
void Shuffle(List& list)
{
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i)
        std::swap(list[i], list[Int(0, i)]);
}

}

}
