#pragma once

#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/render/detail/Listed.h"

namespace engine
{

/// How the particles of an effect are born, move and look. Start from a preset and change what differs.
struct ParticleStyle
{
    enum class Shape
    {
        Puff,
        Dot,
        /// A tumbling scrap.
        Flake,
        /// Drawn out along its motion.
        Streak
    };

    Shape shape = Shape::Dot;
    /// Each particle takes one of these.
    std::vector<Color> colors{Colors::White};
    /// Born at once by Play.
    int burst = 0;
    /// Born each second until Stop.
    float rate = 0;
    /// Seconds; like the size and the scatter it varies a little between particles.
    float life = 1;
    /// Metres across at birth, and the factor it has grown by at death.
    float size = 0.1f;
    float growth = 1;
    /// The box around the node in which they are born.
    Vec3 area{0};
    /// In the node's axes; `scatter` adds that speed in a random direction.
    Vec3 velocity{0};
    float scatter = 0;
    float gravity = 0;
    /// The share of speed lost each second.
    float drag = 0;

    /// These go on until stopped.
    static ParticleStyle Rain();
    static ParticleStyle Smoke();
    static ParticleStyle Bubbles();
    /// These are single bursts.
    static ParticleStyle Confetti();
    static ParticleStyle Dust();
    static ParticleStyle Sparkles();
    static ParticleStyle Splash(Color color);
};

/// Sends out particles from its node. They stay where they are in the world when it moves.
class ParticleEffect final : public detail::Listed<ParticleEffect>
{
public:
    struct Particle
    {
        Vec3 position, velocity;
        Color color;
        float size, life, age;
        /// Any number in 0..1.
        float quirk;
    };

    explicit ParticleEffect(ParticleStyle style = {}) : style(std::move(style)) {}

    ParticleStyle style;
    bool playOnEnable = false;

    void Play();
    /// No more are born; the living ones live on.
    void Stop() { _isEmitting = false; }
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
    const std::vector<Particle>& Particles() const { return _particles; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Emit(int count);

    std::vector<Particle> _particles;
    RandomStream _random;
    float _owed = 0;
    bool _isEmitting = false;
};

}
