#include "scenes/store/Daylight.h"

#include "engine/render/AddModel.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Light.h"
#include "floor/sky/DayNightCycle.h"

static void AddTimesOfDay(DayNightCycle& cycle)
{
    const SkyColors dusk{Color::Hex(0x232C66), Color::Hex(0xB0709A), Color::Hex(0x8A74A8)};
    const auto add = [&](std::string name, float start, std::uint32_t sun, const SkyColors& skyBefore, bool lamps) {
        cycle.dayTimes.push_back({std::move(name), {start}, Color::Hex(sun), skyBefore.ToTexture(), lamps, {}});
    };
    add("Morning", 0, 0xFFF0DA, dusk, false);
    add("Noon", 0.15f, 0xFFFFFF, SkyColors::Morning(), false);
    add("Afternoon", 0.6f, 0xFFF8EC, SkyColors::Day(), false);
    add("Sunset", 0.75f, 0xFFD6A6, SkyColors::Day(), false);
    add("Dusk", 0.92f, 0x8C84C0, SkyColors::Sunset(), true);
}

static void AddLanterns(DayNightCycle& cycle, Node& store)
{
    cycle.dayNightEmissions = {ModelOf(store)->FindMaterial("LampGlow")};
    for (int i = 0; const Ref<Node> lantern = store.Find(fmt::format("Lantern{}", i)); ++i)
    {
        lantern->Add<Light>().color = Color::Hex(0xFFD9A0);
        for (const DayNightCycle::DayTime& time : cycle.dayTimes)
            time.OnCurrentTime.Subscribe(lantern, [lantern, isLit = time.lightEmission] { lantern->SetActive(isLit); });
    }
}

void AddDaylight(Node& node, Node& store)
{
    node.Add<LitRoom>(Bounds{{-8.1f, -1, -0.05f}, {8.1f, 4, 11.1f}});
    auto& cycle = node.Add<DayNightCycle>();
    cycle.blendSkyboxMaterial = node.Add<Atmosphere>().sky;
    cycle.directionalLight = node.Child("Sun").SetAngles({50, 25, 0}).Add<Light>(Light::Kind::Sun);
    cycle.skyboxRotator.rotationSpeed = 0.5f;
    AddTimesOfDay(cycle);
    AddLanterns(cycle, store);
}
