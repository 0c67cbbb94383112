/*
 * Draws every kind of number from the 64 bits of one stream, so a seed and an order of calls fix
 * all results.
 */
#include "engine/core/Random.h"

#include "engine/core/RunLocal.h"

namespace engine
{

std::uint64_t RandomStream::Bits()
{
    // SplitMix64.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomStream::Value()
{
    // The top 24 bits fit a float exactly, so the largest result is (2^24 - 1) / 2^24 and never
    // rounds up to 1.
    return static_cast<float>(Bits() >> 40) / (1 << 24);
}

float RandomStream::Between(float min, float max)
{
    return min + (max - min) * Value();
}

int RandomStream::Below(int min, int end)
{
    if (end <= min)
        return min;
    // Counted in 64 bits, since the span between two ints can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{end} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % span));
}

RandomStream& Random::Stream()
{
    static RunLocal<RandomStream> stream;
    return *stream;
}

Vec2 Random::InCircle()
{
    // Points in the corners of the square are drawn again, which keeps the spread even.
    while (true)
        if (const Vec2 point{Between(-1, 1), Between(-1, 1)}; glm::length(point) <= 1)
            return point;
}

Vec3 Random::InSphere()
{
    while (true)
        if (const Vec3 point{Between(-1, 1), Between(-1, 1), Between(-1, 1)}; glm::length(point) <= 1)
            return point;
}

}
