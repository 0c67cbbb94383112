#include "engine/navigation/detail/Avoidance.h"

namespace engine::detail
{
namespace
{

constexpr float LookAhead = 2.5f;
constexpr float SwerveStep = 10;
constexpr int SwerveSteps = 8;
/// Metres of detour that a walker accepts to stay on the side it chose, or else to keep right.
constexpr float SideLoyalty = 0.3f;
constexpr float KeepRight = 0.08f;
/// A walker keeps this many seconds of free way ahead.
constexpr float Headway = 0.35f;
/// Below this share of the wanted speed a walker counts as held up.
constexpr float HeldUpShare = 0.3f;
constexpr float SqueezePerSecond = 0.9f;
constexpr float RelaxPerSecond = 0.6f;
/// Held up this long, a walker starts to pass through whoever is in its way, unless they are solid.
constexpr float PatienceSeconds = 3;
constexpr float GhostingSeconds = 1;

}

float Avoidance::FreeDistance(Vec3 direction, float speed, float limit, std::span<const Neighbour> neighbours) const
{
    float free = limit;
    for (const Neighbour& other : neighbours)
    {
        const Vec3 closing = direction * speed - other.velocity;
        const float approach = glm::dot(other.offset, closing);
        // Whoever comes from behind has to look out for us.
        if (approach <= 0 || glm::dot(other.offset, direction) <= 0)
            continue;
        const float clearance = Room(other);
        const float rate = glm::dot(closing, closing);
        const float discriminant =
            approach * approach - rate * (glm::dot(other.offset, other.offset) - clearance * clearance);
        if (discriminant > 0 && clearance > 0)
            free = std::min(free, std::max(approach - std::sqrt(discriminant), 0.0f) / rate * speed);
    }
    return free;
}

Vec3 Avoidance::Steer(WalkMesh& mesh, const Place& place, Vec3 wanted, float remaining,
                      std::span<const Neighbour> neighbours, float deltaTime)
{
    const float speed = glm::length(wanted);
    const Vec3 ahead = Normalized(wanted);
    const float limit = std::min(LookAhead, remaining);

    // Each heading is judged by how near its free stretch comes to the point straight ahead.
    Vec3 best = wanted;
    float bestSwerve = 0;
    if (FreeDistance(ahead, speed, limit, neighbours) < limit)
    {
        float bestCost = std::numeric_limits<float>::max();
        for (int step = -SwerveSteps; step <= SwerveSteps; ++step)
        {
            const float swerve = step * SwerveStep;
            const Vec3 direction = AngleAxis(swerve, Axis::Up) * ahead;
            const float free = FreeDistance(direction, speed, limit, neighbours);
            const float useful = std::min(free, limit * glm::dot(direction, ahead));
            const float stretch = step == 0 ? useful : mesh.FreeDistance(place, direction, useful);
            const float bias = (swerve * _swerve < 0 ? SideLoyalty : 0) + (swerve < 0 ? KeepRight : 0);
            const float cost = glm::distance(direction * stretch, ahead * limit) + bias;
            if (cost >= bestCost)
                continue;
            bestCost = cost;
            bestSwerve = swerve;
            best = direction * std::min(speed, free / Headway);
        }
    }

    const auto isNearer = [&neighbours](float share) {
        return std::ranges::any_of(neighbours, [share](const Neighbour& other) {
            return glm::length(other.offset) < other.clearance * share;
        });
    };
    if (glm::dot(best, ahead) < speed * HeldUpShare)
    {
        _squeeze = MoveTowards(_squeeze, 1, SqueezePerSecond * deltaTime);
        _heldUpSeconds += deltaTime;
    }
    else
    {
        if (!isNearer(1))
            _squeeze = MoveTowards(_squeeze, 0, RelaxPerSecond * deltaTime);
        // Once through, or it would be caught halfway.
        if (!isNearer(BodyShare))
            _heldUpSeconds = MoveTowards(_heldUpSeconds, 0, deltaTime);
    }
    _swerve = bestSwerve;
    return best;
}

Vec3 Avoidance::KeepApart(Vec3 step, std::span<const Neighbour> neighbours) const
{
    for (const Neighbour& other : neighbours)
    {
        const float nearest = Nearest(other);
        const float toward = glm::dot(step, other.offset);
        if (nearest <= 0 || toward <= 0)
            continue;
        const float distanceSquared = glm::dot(other.offset, other.offset);
        if (distanceSquared < nearest * nearest)
        {
            // Too near already: it may go round, but not closer.
            step -= other.offset * (toward / distanceSquared);
            continue;
        }
        const float length = glm::dot(step, step);
        const float discriminant = toward * toward - length * (distanceSquared - nearest * nearest);
        if (discriminant > 0)
            step *= std::clamp((toward - std::sqrt(discriminant)) / length, 0.0f, 1.0f);
    }
    return step;
}

float Avoidance::Room(const Neighbour& other) const
{
    const float kept = other.clearance * (1 - _squeeze * (1 - BodyShare));
    return other.isSolid ? kept : kept * (1 - Ghosting());
}

float Avoidance::Nearest(const Neighbour& other) const
{
    const float bodies = other.clearance * BodyShare;
    return other.isSolid ? bodies : bodies * (1 - Ghosting());
}

float Avoidance::Ghosting() const
{
    return Clamp01((_heldUpSeconds - PatienceSeconds) / GhostingSeconds);
}

}
