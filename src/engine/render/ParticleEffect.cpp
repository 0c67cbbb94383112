/*
 * Simulates particles in world space, from birth in Emit to removal once their age reaches their
 * life. Play sends out the style's burst and starts steady emission if there is a rate; OnUpdate
 * then moves the living particles before it adds new ones. Stop ends only the births, while
 * disabling also clears what is left.
 */
#include "engine/render/ParticleEffect.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace engine
{

namespace
{
constexpr std::size_t MostParticles = 2000;
}

// clang-format off
ParticleStyle ParticleStyle::Rain()
{
    // A drop falls about 13 m, at 12 m/s for 1.1 s, and some 900 are alive at once, well under the
    // cap.
    return {.shape = Shape::Streak, .colors = {Color::Hex(0xDCEBFF, 0.6f)}, .rate = 900, .life = 1.1f, .size = 0.018f,
            .area = {30, 0, 30}, .velocity = {0.6f, -12, 0}};
}

ParticleStyle ParticleStyle::Smoke()
{
    return {.shape = Shape::Puff, .colors = {Color::Hex(0xE8E4DC, 0.7f)}, .rate = 12, .life = 1.6f, .size = 0.25f,
            .growth = 3, .area = Vec3(0.15f), .velocity = {0, 0.6f, 0}, .scatter = 0.15f};
}

ParticleStyle ParticleStyle::Bubbles()
{
    return {.colors = {Color::Hex(0xFFFFFF, 0.85f), Color::Hex(0xA8E0FA, 0.85f)}, .rate = 30, .life = 0.9f,
            .size = 0.06f, .growth = 1.8f, .area = {0.5f, 0.1f, 0.5f}, .velocity = {0, 0.6f, 0}, .scatter = 0.3f};
}

ParticleStyle ParticleStyle::Confetti()
{
    return {.shape = Shape::Flake,
            .colors = {Color::Hex(0xF2503F), Color::Hex(0xFFD23F), Color::Hex(0x1FB5A5), Color::Hex(0x9B5DE5)},
            .burst = 90, .life = 2, .size = 0.06f, .velocity = {0, 3.5f, 0}, .scatter = 3, .gravity = 3.5f, .drag = 2};
}

ParticleStyle ParticleStyle::Dust()
{
    return {.shape = Shape::Puff, .colors = {Color::Hex(0xF6F0E4, 0.9f), Color::Hex(0xD9CFBC, 0.9f)}, .burst = 16,
            .life = 0.7f, .size = 0.25f, .growth = 2.2f, .area = Vec3(0.3f), .velocity = {0, 0.8f, 0},
            .scatter = 1.6f, .drag = 4};
}

ParticleStyle ParticleStyle::Sparkles()
{
    return {.shape = Shape::Flake, .colors = {Color::Hex(0xFFD23F), Colors::White}, .burst = 28, .life = 0.9f,
            .size = 0.07f, .growth = 0.3f, .area = Vec3(0.4f), .velocity = {0, 1.2f, 0}, .scatter = 1.2f, .drag = 2.5f};
}

ParticleStyle ParticleStyle::Splash(Color color)
{
    return {.colors = {color}, .burst = 30, .life = 0.6f, .size = 0.07f, .growth = 0.6f, .velocity = {0, 2, 0},
            .scatter = 1.3f, .gravity = 9};
}
// clang-format on

void ParticleEffect::Play()
{
    // A style without a rate gives its burst alone. Playing again adds another burst to the
    // particles already there.
    _isEmitting = style.rate > 0;
    Emit(style.burst);
}

void ParticleEffect::OnEnable()
{
    Listed::OnEnable();
    if (playOnEnable)
        Play();
}

void ParticleEffect::OnDisable()
{
    Listed::OnDisable();
    Stop();
    _particles.clear();
}

void ParticleEffect::OnUpdate()
{
    if (!IsPlaying())
        return;
    const float seconds = Time::Delta();
    // Exponential decay makes the loss independent of the frame rate: with a drag of 2, half a
    // second leaves about 37% of the speed, however many frames it is split into.
    const float kept = std::exp(-style.drag * seconds);
    for (Particle& particle : _particles)
    {
        particle.velocity = (particle.velocity + Axis::Down * style.gravity * seconds) * kept;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    // Checked after the motion, so that particles born before Stop still live out their time.
    if (!_isEmitting)
        return;
    // Carries the fraction of a particle between frames. A rate of 12 at 60 frames a second owes
    // 0.2 a frame, so one is born about every fifth frame. Whole particles that the cap refuses
    // are dropped, not saved up.
    _owed += style.rate * seconds;
    Emit(int(_owed));
    _owed -= std::floor(_owed);
}

void ParticleEffect::Emit(int count)
{
    const auto inCube = [this] { return Vec3{_random.Between(-1, 1), _random.Between(-1, 1), _random.Between(-1, 1)}; };
    // A life of 2 s becomes anything from 1.4 to 2.4 s.
    const auto roughly = [this](float value) { return value * _random.Between(0.7f, 1.2f); };
    for (; count > 0 && _particles.size() < MostParticles && !style.colors.empty(); --count)
    {
        // Normalized, so that the scatter alone sets the added speed.
        const Vec3 direction = Normalized(inCube());
        // Halving the area turns -1..1 into a box of that full width: 30 gives 15 m either side.
        // The age is left out and so starts at zero.
        _particles.push_back({.position = node->ToWorld(inCube() * style.area * 0.5f),
                              .velocity = node->Rotation() * style.velocity + direction * roughly(style.scatter),
                              .color = style.colors[_random.Below(0, int(style.colors.size()))],
                              .size = roughly(style.size),
                              .life = roughly(style.life),
                              .quirk = _random.Value()});
    }
}

}
