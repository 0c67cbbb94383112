/*
 * Gathers the running lights, rooms and atmosphere into the uniforms that a camera's passes share.
 * The constructor does all the reading, and its order matters: the eye goes in first, as lamps and
 * rooms are ranked by their distance from it, and the midday values go in before ReadDaylight
 * scales the outdoor ones. Later calls only query the result.
 */
#include "engine/render/detail/SceneLighting.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Node.h"

namespace engine::detail
{

namespace
{

/// Bright and nearly even: the models bring their own baked shade.
const PassUniforms::Daylight Midday{.fromAbove = {0.78f, 0.80f, 0.84f, 0},
                                    .fromBelow = {0.70f, 0.67f, 0.62f, 0},
                                    .sun = {0.34f, 0.31f, 0.26f, 0},
                                    .toSun = glm::normalize(Vec4(-0.35f, 0.75f, -0.55f, 0))};

constexpr float SunShareOfAmbient = 0.6f;

// Squaring stands in for the conversion from display to linear colour: 0.5 becomes 0.25. A
// negative intensity counts as zero.
Vec4 Linear(Color color, float intensity = 1)
{
    return Vec4(color.r * color.r, color.g * color.g, color.b * color.b, 0) * std::max(intensity, 0.0f);
}

// Zero for a point inside the box, since clamping leaves it where it is.
float Distance(const Bounds& box, Vec3 point)
{
    return glm::distance(glm::clamp(point, box.min, box.max), point);
}

/// The few items of the lowest rank, found without allocating.
template <class Item, int Capacity>
struct Nearest
{
    // Fills free slots first, then replaces the highest rank. With two slots holding 3 and 7, a 5
    // takes the place of the 7, while another 7 is refused. The items end up in no particular
    // order.
    void Offer(const Item& item, float rank)
    {
        const auto worst = std::ranges::max_element(ranks) - ranks.begin();
        if (count == Capacity && rank >= ranks[worst])
            return;
        const auto slot = count < Capacity ? count++ : worst;
        items[slot] = item;
        ranks[slot] = rank;
    }

    std::array<Item, Capacity> items{};
    std::array<float, Capacity> ranks{};
    int count = 0;
};

}

SceneLighting::SceneLighting(const Camera& camera)
{
    uniforms.eye = Vec4(camera.node->Position(), 1);
    uniforms.indoors = uniforms.outdoors = Midday;
    ReadDaylight();
    ReadLamps();
    ReadRooms();

    const Ref<Atmosphere> atmosphere = Atmosphere::Current();
    if (!atmosphere)
        return;
    sky = atmosphere->ShownSky();
    skyRotation = atmosphere->sky->rotation;
    if (!atmosphere->fog || camera.orthographic)
        return;
    const Vec3 forward = camera.node->Forward();
    // Gives a point's share of the way through the fog: from 20 to 60, a depth of 40 yields 0.5,
    // and anything nearer than 20 is negative. The minimum avoids a division by zero when start
    // and end meet.
    uniforms.fogPlane = Vec4(forward, -glm::dot(forward, camera.node->Position()) - atmosphere->fogStart) /
                        std::max(atmosphere->fogEnd - atmosphere->fogStart, 0.01f);
    uniforms.fogColor = {sky.horizon.r, sky.horizon.g, sky.horizon.b, 1};
}

void SceneLighting::ReadDaylight()
{
    PassUniforms::Daylight& day = uniforms.outdoors;
    for (const Light* light : Light::Running())
        if (light->kind == Light::Kind::Sun)
        {
            // Each sun starts from the midday value again, so with several the last one counts and
            // they do not add up.
            sunColor = light->color;
            day.sun = Midday.sun * Linear(light->color, light->intensity);
            day.toSun = Vec4(-light->node->Forward(), 0);
        }
    // A sun channel of 0.5 is first softened to 0.7, then squared to 0.49, so the ambient light
    // follows the sun's colour only in part.
    Vec4 ambient = Linear(Lerp(Colors::White, sunColor, SunShareOfAmbient));
    if (const Ref<Atmosphere> atmosphere = Atmosphere::Current())
        ambient *= Linear(atmosphere->ambientColor, atmosphere->ambientIntensity);
    day.fromAbove *= ambient;
    day.fromBelow *= ambient;
}

void SceneLighting::ReadLamps()
{
    // Ranked by how far the eye is outside a lamp's reach: a lamp 30 away with range 25 ranks 5
    // and beats one 12 away with range 4, which ranks 8.
    Nearest<const Light*, PassUniforms::MaxLamps> lamps;
    for (const Light* light : Light::Running())
        if (light->kind == Light::Kind::Point && light->intensity > 0 && light->range > 0)
            lamps.Offer(light, glm::distance(light->node->Position(), Vec3(uniforms.eye)) - light->range);
    uniforms.lampCount = lamps.count;
    for (int i = 0; i < lamps.count; ++i)
    {
        const Light& lamp = *lamps.items[i];
        uniforms.lampPositions[i] = Vec4(lamp.node->Position(), 1 / (lamp.range * lamp.range));
        uniforms.lampColors[i] = Linear(lamp.color, lamp.intensity);
    }
}

void SceneLighting::ReadRooms()
{
    Nearest<Bounds, PassUniforms::MaxRooms> rooms;
    for (const LitRoom* room : LitRoom::Running())
    {
        const Bounds box = room->box.Transformed(room->node->WorldMatrix());
        rooms.Offer(box, Distance(box, uniforms.eye));
    }
    uniforms.roomCount = rooms.count;
    for (int i = 0; i < rooms.count; ++i)
    {
        uniforms.roomCenters[i] = Vec4(rooms.items[i].Center(), 0);
        uniforms.roomHalfSizes[i] = Vec4(rooms.items[i].Size() * 0.5f, 0);
    }
}

unsigned SceneLighting::FeaturesFor(const Bounds& box) const
{
    unsigned features = 0;
    // The plane's value at the centre plus the absolute slope times the half-size is its highest
    // value in the box. Above zero, at least one corner lies beyond the fog's start.
    const Vec3 fogSlope = uniforms.fogPlane;
    if (glm::dot(uniforms.fogPlane, Vec4(box.Center(), 1)) + glm::dot(glm::abs(fogSlope), box.Size() * 0.5f) > 0)
        features |= MeshShader::Fogged;
    // All or none: telling meshes apart by the lamps' reach would split their batches.
    if (uniforms.lampCount > 0)
        features |= MeshShader::Lamps;
    return features;
}

bool SceneLighting::IsIndoors(Vec3 point) const
{
    // Knows only the rooms that ReadRooms kept, those nearest to the eye.
    for (int i = 0; i < uniforms.roomCount; ++i)
        if (Bounds::Around(uniforms.roomCenters[i], uniforms.roomHalfSizes[i] * 2.0f).Contains(point))
            return true;
    return false;
}

}
