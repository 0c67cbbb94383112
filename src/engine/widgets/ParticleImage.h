#pragma once

#include "engine/core/Random.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Graphic.h"

namespace engine
{

/// How many particles the ParticleImage above it lets fly at once.
class ParticleBurst final : public Behaviour
{
public:
    int count = 10;
};

/// Small pictures that burst out of one widget and fly into another, in real time.
/// It makes itself a child with a ParticleBurst.
class ParticleImage final : public Graphic
{
public:
    explicit ParticleImage(TexturePtr picture = nullptr) : texture(std::move(picture)) {}

    TexturePtr texture;
    /// Empty: they start from this widget.
    Ref<Widget> origin;
    /// Empty: they fall and fade.
    Ref<Widget> target;
    float particleSize = 48;

    /// Adds a burst to whatever is still in the air.
    void Play();
    int ParticleCount() const { return int(_particles.size()); }

    void Paint(detail::DrawList& list, const Rect& rect) override;

private:
    struct Particle
    {
        Vec2 start, spray;
        /// From 0 to 1; below 0 it waits its turn.
        float age;
    };

    void OnAttach() override;
    void OnUpdate() override;
    Vec2 CenterOf(const Widget& other) const;

    Ref<ParticleBurst> _burst;
    std::vector<Particle> _particles;
    RandomStream _random;
};

}
