/*
 * Puts the room's bounds, the sky, the sun and the day's cycle on one node. The cycle is handed
 * what it changes over the day: the sky's material, the sun's light and the lamps' glowing
 * material from the store's model.
 */
#include "scenes/store/Daylight.h"

#include "engine/render/AddModel.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Light.h"
#include "floor/sky/DayNightCycle.h"

static void AddTimesOfDay(DayNightCycle& cycle)
{
    const SkyColors dusk{Color::Hex(0x232C66), Color::Hex(0xB0709A), Color::Hex(0x8A74A8)};
    // The sky given to an entry is that of the time before it, so Dusk gets the sunset's colours.
    const auto add = [&](std::string name, float start, std::uint32_t sun, const SkyColors& skyBefore, bool lamps) {
        cycle.dayTimes.push_back({std::move(name), {start}, Color::Hex(sun), skyBefore.ToTexture(), lamps, {}});
    };
    // Morning takes the dusk's sky, which joins the end of the list to its start. Only the last
    // entry has the lamps on.
    add("Morning", 0, 0xFFF0DA, dusk, false);
    add("Noon", 0.15f, 0xFFFFFF, SkyColors::Morning(), false);
    add("Afternoon", 0.6f, 0xFFF8EC, SkyColors::Day(), false);
    add("Sunset", 0.75f, 0xFFD6A6, SkyColors::Day(), false);
    add("Dusk", 0.92f, 0x8C84C0, SkyColors::Sunset(), true);
}

void AddDaylight(Node& node, Node& store)
{
    node.Add<LitRoom>(Bounds{{-8.1f, -1, -0.05f}, {8.1f, 4, 11.1f}});
    auto& cycle = node.Add<DayNightCycle>();
    cycle.blendSkyboxMaterial = node.Add<Atmosphere>().sky;
    cycle.directionalLight = node.Child("Sun").SetAngles({50, 25, 0}).Add<Light>(Light::Kind::Sun);
    cycle.skyboxRotator.rotationSpeed = 0.5f;
    AddTimesOfDay(cycle);
    cycle.dayNightEmissions = {ModelOf(store)->FindMaterial("LampGlow")};
}
