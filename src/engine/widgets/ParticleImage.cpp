/*
 * Throws particles out from one widget and draws them into another. Play adds them with a random
 * spray and a staggered age, OnUpdate ages them in real time and drops the finished ones, and
 * Paint derives each position from the age alone. Play needs the burst child that OnAttach
 * creates.
 */
#include "engine/widgets/ParticleImage.h"

#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/widgets/detail/DrawList.h"

namespace engine
{

namespace
{
constexpr float FlightSeconds = 1.1f;
/// The share of a flight over which a burst leaves its origin.
constexpr float Stagger = 0.45f;
}

void ParticleImage::Play()
{
    const Vec2 start = CenterOf(origin ? *origin : *widget);
    const float reach = 70 + 14 * std::sqrt(float(std::max(_burst->count, 0)));
    for (int i = 0; i < _burst->count; ++i)
    {
        const float angle = glm::radians(_random.Between(0, 360));
        const Vec2 spray = Vec2(std::cos(angle), std::sin(angle)) * reach * _random.Between(0.3f, 1);
        // In a burst of 10 the last starts at -0.405 and so waits about 0.45 seconds; ages up to 0
        // are not painted.
        _particles.push_back({start, spray, -Stagger * float(i) / float(_burst->count)});
    }
}

void ParticleImage::Paint(detail::DrawList& list, const Rect&)
{
    const std::optional<Vec2> goal = target ? std::optional(CenterOf(*target)) : std::nullopt;
    for (const Particle& particle : _particles)
    {
        if (particle.age <= 0)
            continue;
        // The spray is complete at an age of about 0.45, but the pull already sets in at 0.35, so
        // the two blend into a curve.
        const Vec2 sprayed = particle.start + particle.spray * Eased(Ease::OutCubic, Clamp01(particle.age * 2.2f));
        const float pull = Eased(Ease::InQuad, InverseLerp(0.35f, 1, particle.age));
        const Vec2 position = Lerp(sprayed, goal.value_or(sprayed - Vec2(0, 160)), pull);
        // Grows to full size within the first fifth of the flight, then loses up to 35% as the
        // pull takes over.
        const float half = particleSize * 0.5f * Eased(Ease::OutBack, Clamp01(particle.age * 5)) * (1 - 0.35f * pull);
        list.Add({.rect = Rect{position, position}.Grown(half),
                  .radius = texture ? 0 : half,
                  .top = color.WithAlpha(goal ? color.a : color.a * (1 - pull)),
                  .texture = texture});
    }
}

void ParticleImage::OnAttach()
{
    Graphic::OnAttach();
    _burst = node->Child("Burst").Add<ParticleBurst>();
}

void ParticleImage::OnUpdate()
{
    for (Particle& particle : _particles)
        particle.age += Time::RealDelta() / FlightSeconds;
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= 1; });
}

Vec2 ParticleImage::CenterOf(const Widget& other) const
{
    return widget->ScreenToLocal(other.ScreenRect().Center());
}

}
