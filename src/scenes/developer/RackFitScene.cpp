/*
 * Builds a walkable row of the catalogue's products for checking how they fit their racks. One
 * pass over the records sorts the rack models into the test's two tables and hangs a name board
 * for each default product. The test's spacing and the boards use the same Pitch, so a change to
 * it moves both. Ground, light, player and controls are added after that.
 */
#include "developer/self_tests/FloorSelfTests.h"
#include "economy/products/StoreProductConfigs.h"
#include "engine/physics/Collider.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "floor/GameLayers.h"
#include "floor/player/Player.h"
#include "floor/player/PlayerLook.h"
#include "scenes/developer/DeveloperScenes.h"
#include "scenes/hud/HudControls.h"
#include "scenes/store/PlayerRig.h"

/// The row faces +z and is seen from there, so it runs along -x to read from left to right.
static const Vec3 Pitch{-3.4f, 0, 0}, ToBigRack{-1.5f, 0, 0};

static void AddGround(Node& ground)
{
    // The cube's centre is half a unit down, which puts its upper face at y = 0. It reaches from x
    // = -290 to x = 110, with the long part on the side where the row grows.
    ground.SetLayer(GameLayers::Floor).SetLocalPosition({-90, -0.5f, 0}).SetLocalScale({400, 1, 120});
    ground.Add<MeshRenderer>(Mesh::Cube(), Palette::Tile).castsShadow = false;
    ground.Add<BoxCollider>();
}

static void AddNameBoard(Node& board, const StoreProductStruct& product)
{
    const auto panel = kit::WorldPanel(board, {2.9f, 0.32f});
    const auto row = kit::Banner(panel, {.gap = 24, .align = Align::Center}, Palette::Deep).Stretch();
    // This text is looked up by its localization key, while the product's id below is shown as it
    // is.
    gamekit::Text(row, product.FullLocalizeKey(), TextStyles::Light.Sized(60));
    kit::Text(row, product.id, TextStyles::Light.Sized(44).Colored(Palette::Mint));
}

void BuildRackFitScene(Node& root)
{
    // The distances and rack tables are filled in after Add, so the test must not use them before
    // this function is done.
    auto& test = root.Child("Racks").Add<Tests::StoreProductsAutoTest>();
    test.distanceBetweenRacksGroup = Pitch;
    test.distanceBetweenBigAndSmallRackGroup = ToBigRack;

    for (int index = 0; const StoreProductStruct& record : StoreProductConfigs::StoreProducts())
    {
        // `index` counts every record, including those that get no board, so these leave a gap. A
        // default product at index 2 has its board at x = 2 * -3.4 - 1 = -7.8.
        const Vec3 overThePair = Pitch * float(index++) + Vec3(-1, 2.55f, 0);
        auto& racks =
            record.rackPrefab.ends_with("_big.glb") ? test.bigRackGroupPrefabsByType : test.rackGroupPrefabsByType;
        if (record.productType == StoreProductStruct::ProductType::RackGroup)
            racks[record.StorageType] = Templates::Find(record.rackPrefab);
        else if (record.productType == StoreProductStruct::ProductType::Default)
            AddNameBoard(root.Child(record.id).SetPose(overThePair, Euler(0, 180, 0)), record);
    }

    AddGround(root.Child("Ground"));
    root.Child("Sky").Add<Atmosphere>();
    root.Child("Sun").SetAngles({40, 200, 0}).Add<Light>(Light::Kind::Sun);
    const Vec3 start{-2.6f, 0, 4.5f};
    Node& player = AddPlayer(root, root.Child("Start").SetPosition(start));
    // The player starts at z = 4.5, on the side that the row faces, and has to look towards -z to
    // see it.
    player.Require<Player>().playerLook->SetLookDirection(player.Position() - Axis::Forward);
    AddControls(kit::Overlay(root, gamekit::Order::Hud)).node->Require("ShopButton").SetActive(false);
}
