/*
 * Draws the sky around a viewer at the origin: a colour gradient over the whole sphere, then stars
 * at night, the sun or moon, and clouds. Each piece is placed by a rotation that turns the forward
 * axis to a direction. One night value, taken from the zenith colour, fades the stars in and turns
 * the sun into the moon. Stars and clouds draw from fixed seeds, so their layout repeats on each
 * call and only the sky's rotation turns it.
 */
#include "engine/render/detail/Sky.h"

#include "engine/core/Random.h"
#include "engine/render/detail/SceneLighting.h"
#include "engine/render/detail/Sketch.h"

namespace engine::detail
{

namespace
{

Quat Towards(float elevation, float heading)
{
    return Euler(-elevation, heading, 0);
}

void Spot(Sketch& sketch, Quat towards, Vec2 offset, Vec2 radius, Color color, float hardness)
{
    // The centre lies on the plane that touches the sphere in that direction, so small offsets and
    // radii act as angles in radians: 0.06 is about 3.4 degrees.
    sketch.Disc(towards * Vec3(offset, 1), towards * Axis::Right * radius.x, towards * Axis::Up * radius.y, color,
                hardness);
}

void Dome(Sketch& sketch, const SkyColors& colors)
{
    constexpr float Sector = 30;
    // Elevation, and the zenith's share of the colour there.
    constexpr std::pair<float, float> Rings[] = {{-90, 0}, {1, 0}, {8, 0.35f}, {20, 0.7f}, {45, 0.95f}, {90, 1}};
    for (std::size_t ring = 1; ring < std::size(Rings); ++ring)
        for (float heading = 0; heading < 360; heading += Sector)
        {
            const auto [low, lowShare] = Rings[ring - 1];
            const auto [high, highShare] = Rings[ring];
            const Color below = Lerp(colors.horizon, colors.zenith, lowShare);
            const Color above = Lerp(colors.horizon, colors.zenith, highShare);
            // Wraps 360 back to 0, so the last patch ends on the very corners where the first
            // began.
            const float next = Repeat(heading + Sector, 360);
            sketch.Patch({Towards(low, heading) * Axis::Forward, Towards(low, next) * Axis::Forward,
                          Towards(high, next) * Axis::Forward, Towards(high, heading) * Axis::Forward},
                         {below, below, above, above});
        }
}

void Stars(Sketch& sketch, float rotation, float brightness)
{
    RandomStream random(1);
    for (int star = 0; star < 260; ++star)
    {
        // Even steps in height cover a sphere evenly, while even steps in angle would crowd the
        // zenith. The lower bound of 0.1 keeps stars above about 5.7 degrees.
        const float elevation = glm::degrees(std::asin(random.Between(0.1f, 1)));
        const Quat towards = Towards(elevation, random.Between(0, 360) + rotation);
        const float size = random.Value();
        Spot(sketch, towards, {}, Vec2(0.002f + size * 0.002f), Colors::White.WithAlpha(brightness * (0.5f + size / 2)),
             1.5f);
    }
}

void Clouds(Sketch& sketch, const SkyColors& colors, float rotation)
{
    constexpr int Count = 15;
    // Offset and radius of each puff.
    const Vec3 puffs[] = {
        {-1.5f, 0, 0.55f}, {-0.7f, 0.3f, 0.85f}, {0.3f, 0.5f, 1}, {1.2f, 0.1f, 0.7f}, {1.85f, -0.1f, 0.42f}};
    const Color underside = Lerp(colors.clouds, colors.zenith, 0.22f);
    RandomStream random(2);
    for (int cloud = 0; cloud < Count; ++cloud)
    {
        const float elevation = 9 + float(cloud % 3) * 12 + random.Between(0, 8);
        // Clouds are 24 degrees apart and shift by up to 14.4, so neighbours keep at least 9.6
        // between their headings.
        const Quat towards = Towards(elevation, (float(cloud) + random.Value() * 0.6f) * 360 / Count + rotation);
        const float size = random.Between(0.03f, 0.05f) + elevation * 0.0007f;
        // Even clouds are mirrored, which gives two shapes from one set of puffs.
        const Vec2 scale = Vec2(cloud % 2 ? 1 : -1, 0.8f) * size;
        for (const auto& [drop, color] : {std::pair(0.16f, underside), std::pair(0.0f, colors.clouds)})
            for (const Vec3& puff : puffs)
                Spot(sketch, towards, Vec2(puff.x, puff.y - drop) * scale, scale * puff.z, color, 7);
    }
}

}

void SketchSky(Sketch& sketch, const SceneLighting& lighting)
{
    const SkyColors& colors = lighting.sky;
    // Runs backwards: a brightest channel of 0.65 gives 0, 0.475 gives 0.5 and 0.3 gives 1.
    const float night = InverseLerp(0.65f, 0.3f, std::max({colors.zenith.r, colors.zenith.g, colors.zenith.b}));
    Dome(sketch, colors);
    if (night > 0)
        Stars(sketch, lighting.skyRotation, night);

    // At night the same disc is the moon.
    const Quat toSun = LookRotation(lighting.uniforms.outdoors.toSun);
    const Color sun = Lerp(Lerp(Color::Hex(0xFFF9DC), lighting.sunColor, 0.3f), Color::Hex(0xE4EBFF), night);
    Spot(sketch, toSun, {}, Vec2(0.22f), sun.WithAlpha(Lerp(0.5f, 0.12f, night)), 1);
    Spot(sketch, toSun, {}, Vec2(Lerp(0.06f, 0.04f, night)), sun, 6);
    Clouds(sketch, colors, lighting.skyRotation);
}

}
