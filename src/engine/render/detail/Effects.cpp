/*
 * Turns contact shades, lines, particles and gizmo segments into the discs, strips, patches and
 * blots of a Sketch. The exported functions hold no state between calls: the last three walk what
 * is running or collected, while SketchContactShadow takes one renderer at a time. Lines and
 * particles are first checked against the layers of the view. Shapes that must face the camera
 * take their axes from the view matrix, and flat ones lie in the ground plane, slightly raised.
 */
#include "engine/render/detail/Effects.h"

#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/debug/Gizmos.h"
#include "engine/render/detail/SceneLighting.h"
#include "engine/render/detail/Sketch.h"

namespace engine::detail
{

namespace
{

constexpr Color Shade = Color::Hex(0x2A2233);
// Height above the ground at which a shade is gone; it weakens linearly up to there.
constexpr float ShadeFadesAt = 1.0f;
/// Keeps what lies on the ground clear of it.
constexpr float Lift = 0.012f;
constexpr float Crisp = 6;

bool Shows(const WorldView& view, const Behaviour& behaviour)
{
    return LayerMask{view.layers}.Has(behaviour.node->GetLayer());
}

/// Floors lie at y = 0, give or take a kerb. The box of a tumbled or settling thing may dip below the one it is on.
float GroundBelow(float bottom, bool upright)
{
    // A bottom at 0.15 counts as standing on a kerb and is its own ground; one at 0.5 gives 0, so
    // the thing hovers half a unit up.
    const bool onKerb = bottom > 0 && bottom < 0.22f;
    const bool onRoad = upright && bottom < -0.05f;
    return onKerb || onRoad ? bottom : 0;
}

Vec3 ViewAxis(const WorldView& view, int axis)
{
    // GLM indexes columns first, so this picks a row of the view matrix, which is a camera axis in
    // world space: 0 is right, 1 is up.
    return {view.view[0][axis], view.view[1][axis], view.view[2][axis]};
}

/// Across the line and across the line of sight, at length 1.
Vec3 Across(Vec3 from, Vec3 to, const WorldView& view)
{
    return Normalized(glm::cross(to - from, view.position - from));
}

void SketchLine(Sketch& sketch, const LineRenderer& line, const WorldView& view)
{
    const float radius = line.width / 2;
    // Twice the lift of the shades, so that a level line lies above them.
    const Vec3 lift = Axis::Up * (line.level ? Lift * 2 : 0);
    const Vec3 right = (line.level ? Axis::Right : ViewAxis(view, 0)) * radius;
    const Vec3 up = (line.level ? Axis::Forward : ViewAxis(view, 1)) * radius;

    // Dots are counted from the end, so that they hold still when the start of the line moves.
    float nextDot = line.dotSpacing * (1 - float(std::fmod(Time::RealNow() * 1.5, 1)));
    // Goes from the last point to the first; fewer than two points draw nothing.
    for (std::size_t i = line.points.size(); i > 1; --i)
    {
        const Vec3 from = line.points[i - 1] + lift, to = line.points[i - 2] + lift;
        // A tiny spacing means a solid line. It also keeps a step of zero out of the dot loop
        // below, which would not end.
        if (line.dotSpacing < 0.01f)
        {
            const Vec3 side = line.level ? Normalized(glm::cross(to - from, Axis::Up)) : Across(from, to, view);
            sketch.Strip(from, to, side * radius, line.color, Crisp);
            // Rounds the joint between two strips and the far end of the line.
            sketch.Disc(from, right, up, line.color, Crisp);
            continue;
        }
        const float length = std::min(glm::distance(from, to), 1000.0f);
        for (; nextDot < length; nextDot += line.dotSpacing)
            sketch.Disc(Lerp(from, to, nextDot / length), right, up, line.color, Crisp);
        // Carries the rest over the corner: with dots 0.5 apart and a segment of 1.2, dots at 0.3
        // and 0.8 leave the next one 0.1 into the following segment.
        nextDot -= length;
    }
}

void SketchParticle(Sketch& sketch, const ParticleStyle& style, const ParticleEffect::Particle& particle,
                    const WorldView& view)
{
    const float age = particle.age / particle.life;
    // Growth is the factor reached at the end of life: size 0.2 and growth 3 give a radius of 0.2
    // at half the life.
    const float radius = particle.size * Lerp(1.0f, style.growth, age) / 2;
    // Fades over the last 40% of life; at an age of 0.8 half of the alpha is left.
    const Color color = particle.color.WithAlpha(particle.color.a * InverseLerp(1, 0.6f, age));
    const Vec3 at = particle.position;
    switch (style.shape)
    {
    case ParticleStyle::Shape::Puff:
    case ParticleStyle::Shape::Dot:
        sketch.Disc(at, ViewAxis(view, 0) * radius, ViewAxis(view, 1) * radius, color,
                    style.shape == ParticleStyle::Shape::Puff ? 1.4f : Crisp);
        break;
    case ParticleStyle::Shape::Flake: {
        // The quirk shifts the phase, so that flakes of the same age do not tumble in step.
        const Quat turn = Euler(Vec3(430, 270, 190) * (particle.age + particle.quirk * 10));
        const Vec3 along = turn * Axis::Right * radius, across = turn * Axis::Up * radius * 0.7f;
        sketch.Patch({at - along, at - across, at + along, at + across}, {color, color, color, color});
        break;
    }
    case ParticleStyle::Shape::Streak: {
        // The tail reaches back over 0.035 seconds of flight: 0.35 units at a speed of 10.
        const Vec3 tail = at - particle.velocity * 0.035f;
        sketch.Strip(at, tail, Across(at, tail, view) * radius, color, 2);
        break;
    }
    }
}

}

void SketchContactShadow(Sketch& sketch, const MeshRenderer& renderer)
{
    const Bounds& box = renderer.WorldBounds();
    const Node& node = *renderer.node;
    const bool isPerson = !renderer.Bones().empty();
    const float bottom = isPerson ? node.Position().y : box.min.y;
    // Allows a tilt of about 18 degrees; a thing standing on its head counts as upright too.
    const bool upright = std::abs(node.Up().y) > 0.95f;
    const float ground = GroundBelow(bottom, upright);
    // A bottom 0.25 above the ground leaves 0.75 of the shade, and a faded tint weakens it
    // further.
    const float strength = InverseLerp(ShadeFadesAt, 0, bottom - ground) * renderer.tint.a;
    if (strength <= 0)
        return;

    const Vec3 center = Flat(box.Center()) + Axis::Up * (ground + Lift);
    if (isPerson)
    {
        const Vec3 reach = glm::max(box.Size() * 0.5f - 0.22f, 0.1f);
        sketch.Disc(center, Axis::Right * reach.x, Axis::Forward * reach.z, Shade.WithAlpha(0.36f * strength), 1.1f);
        return;
    }
    // An upright thing's shade turns with it; a tumbled one's fills its box.
    const Vec3 size = upright ? renderer.mesh->LocalBounds().Size() * glm::abs(node.WorldScale()) : box.Size() * 0.8f;
    // Half the size less a margin: a thing 1 unit wide gets 0.41, and a very thin one 0 instead of
    // a negative extent.
    const Vec2 core = glm::max(Vec2(size.x, size.z) * 0.5f - 0.09f, 0.0f);
    sketch.Blot(center, upright ? Normalized(Flat(node.Right())) : Axis::Right, core, 0.3f,
                Shade.WithAlpha(0.36f * strength));
}

void SketchLines(Sketch& sketch, const WorldView& view)
{
    for (const LineRenderer* line : LineRenderer::Running())
        if (Shows(view, *line))
            SketchLine(sketch, *line, view);
}

void SketchParticles(Sketch& sketch, const WorldView& view, const SceneLighting& lighting)
{
    for (const ParticleEffect* effect : ParticleEffect::Running())
    {
        if (!Shows(view, *effect))
            continue;
        const bool isRain = effect->style.shape == ParticleStyle::Shape::Streak;
        for (const ParticleEffect::Particle& particle : effect->Particles())
            if (!isRain || !lighting.IsIndoors(particle.position))
                SketchParticle(sketch, effect->style, particle, view);
    }
}

void SketchGizmos(Sketch& sketch, const WorldView& view)
{
    for (const auto& [from, to, color] : Gizmos::Collect())
    {
        // Grows with the distance so that a segment keeps about the same width on screen; nearer
        // than 2 units it stays at 0.004.
        const float radius = 0.002f * std::max(glm::distance(from, view.position), 2.0f);
        sketch.Strip(from, to, Across(from, to, view) * radius, color, Crisp);
    }
}

}
