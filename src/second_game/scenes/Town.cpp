/*
 * Loads the town model and gives behaviour to its named parts: the shop to rent, lit rooms, water,
 * walking points, the navigation mesh, the sky with its clock, and the weather. The model is the
 * source of nearly all places, so its node names and its extra data are part of what this code
 * relies on. The clock drives the lamps through a list and the night lights through its sunset and
 * sunrise events.
 */
#include "second_game/scenes/Town.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Geometry.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/AddModel.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/kit/Palette.h"
#include "second_game/game/GameLayers.h"
#include "second_game/game/Tags.h"
#include "second_game/people/CityPointsManager.h"
#include "second_game/player/items/ItemType.h"
#include "second_game/scenes/Pieces.h"
#include "second_game/world/DayNightManager.h"
#include "second_game/world/ShopScript.h"
#include "second_game/world/WaterScript.h"
#include "second_game/world/WeatherManager.h"

namespace Quendal
{

namespace
{
void BuildShop(Node& building)
{
    ShopScript& shop = building.Add<ShopScript>();
    shop.ShopID = 1;
    shop.RentPrice = 300;
    shop.keys = building.Require("Keys");
    // The light starts switched off, and the script keeps the node so that it can be turned on
    // later.
    shop.ShopLight = building.Require("ShopLight").SetActive(false);
    shop.Text_ShopSign = Inscribe(building.Require("SignText"), "", Palette::White);
    shop.rendererSign = building.Require("Sign").Require<MeshRenderer>();
    // Applies the script's own starting colour, now that the sign's renderer is in place.
    shop.SetSignColor(shop.SignColor);
    shop.camera = building.Require("NamingCamera").SetActive(false);
    Camera& camera = shop.camera->Add<Camera>();
    // The player's camera sets no priority, so this one is to win once its node is active. Leaving
    // out hands and people keeps both from covering the sign.
    camera.priority = 1;
    camera.layers = LayerMask::AllBut({GameLayers::InHand, GameLayers::People});

    Node& doorway = building.Require("RentCollider");
    MakeItem(doorway, ItemType::Shop, "Shop", InteractionType::Rent);
    // The collider comes with the model; nothing here adds one.
    shop.collider = doorway.Require<Collider>();
    // Keeps it out of the navigation mesh, which the closed door behind it cuts already.
    doorway.Add<NavObstacle>().SetEnabled(false);

    building.Require("ShopVolume").SetLayer(GameLayers::ShopVolume).tag = Tags::Shop;
    // Walls must be numbered without a gap, or those after the gap stay untagged.
    for (const Ref<Node>& wall : Numbered(building, "Wall"))
        wall->tag = Tags::Wall;
}

void LightRoom(Node& building)
{
    // The model's extra data must hold six numbers, as indices 0 to 5 are read and passed on as
    // two vectors.
    const std::span<const float> room = Extra(building, "room");
    building.Add<LitRoom>(Bounds::Around({room[0], room[1], room[2]}, {room[3], room[4], room[5]}));
}

// The offset counts from the place the lamp hangs on. The lamp starts disabled, and the caller
// hands it to the clock's list.
Light& AddLamp(Node& place, Vec3 offset)
{
    Light& lamp = place.Child("Lamp").SetLocalPosition(offset).Add<Light>();
    lamp.color = Color::Hex(0xFFD9A0);
    lamp.range = 10;
    lamp.intensity = 0.8f;
    lamp.SetEnabled(false);
    return lamp;
}

void BuildSky(Node& sky, Node& town)
{
    DayNightManager& clock = sky.Add<DayNightManager>();
    clock.atmosphere = sky.Add<Atmosphere>();
    // The sky material belongs to the atmosphere, so the atmosphere has to be added first.
    clock.skyboxMaterial = clock.atmosphere->sky;
    clock.Sun = sky.Child("Sun").SetAngles({48, 205, 0}).Add<Light>(Light::Kind::Sun);
    clock.ambienceColorNight = Color::Hex(0x7482C8);
    for (const char* building : {"Shop", "Home", "Depot"})
        clock.lights.push_back(AddLamp(town.Require(building), {0, 3, 3}));
    // The order point has its lamp on the other side, at -2 along z, where the buildings have
    // theirs at 3.
    clock.lights.push_back(AddLamp(town.Require("IncomingOrderBoxPoint"), {0, 3, -2}));

    // Off until the first sunset. Each handler captures the node itself and not a local variable,
    // so it stays usable after this function returns.
    Node& nightLights = town.Require("NightLights").SetActive(false);
    clock.EventToInvokeWhenSunSet.Subscribe(&nightLights, [&nightLights] { nightLights.SetActive(true); });
    clock.EventToInvokeWhenSunRise.Subscribe(&nightLights, [&nightLights] { nightLights.SetActive(false); });
}

void BuildWeather(Node& node)
{
    // It falls over the open square alone, since no roof would stop it.
    ParticleStyle rain = ParticleStyle::Rain();
    // The area is 33 by 16 on the ground plane. With no speed along x the drops do not drift
    // sideways out of it.
    rain.area = {33, 0, 16};
    rain.velocity.x = 0;
    rain.rate = 2200;
    rain.size = 0.024f;
    WeatherManager& weather = node.SetPosition({0, 12, 2}).Add<WeatherManager>();
    weather.rainParticleSystem = node.Add<ParticleEffect>(rain);
}
}

// The model comes first, because the calls that follow look for their nodes in it. It returns the
// town so that props, people and player can find their anchors.
Node& BuildTown(Node& root)
{
    Node& town = Dress(root.Child("Town").SetLayer(GameLayers::Buildings), "town");
    // Moves the ground out of the Buildings layer that was set for the town, so that masks can
    // tell the two apart.
    town.Require("Ground").SetLayer(GameLayers::Ground);
    town.Require("Water").Add<WaterScript>();
    BuildShop(town.Require("Shop"));
    for (const char* building : {"Shop", "Home", "Depot"})
        LightRoom(town.Require(building));

    CityPointsManager& points = town.Add<CityPointsManager>();
    points.SpawnPoints = town.Require("SpawnPoints").Children();
    points.TargetPoints = town.Require("TargetPoints").Children();
    points.Doors = town.Require("Doors").Children();
    // Added once the layers and the doorway are set up. The doors themselves come later, from
    // BuildProps, with obstacles of their own.
    town.Add<NavMesh>();

    Node& sky = root.Child("Sky");
    BuildSky(sky, town);
    BuildWeather(root.Child("Weather"));
    return town;
}

}
