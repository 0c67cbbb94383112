/*
 * Assembles the playable scene below a root node in a fixed order: managers, town, props, people,
 * player, guide and finally the screens. Later steps fetch by name what earlier ones made, so the
 * order cannot be shuffled freely: the town supplies the anchors, the shop and the clock, and the
 * props and people supply the guide's targets. The game manager is made first because townsfolk,
 * player and screens take a reference to it.
 */
#include "second_game/scenes/GameplayScene.h"

#include "engine/audio/AudioSource.h"
#include "second_game/game/AdvancedGameManager.h"
#include "second_game/game/AudioManager.h"
#include "second_game/game/GameLayers.h"
#include "second_game/people/MechanicSelectionManager.h"
#include "second_game/player/HeroPlayerScript.h"
#include "second_game/player/items/DoorScript.h"
#include "second_game/scenes/Catalogue.h"
#include "second_game/scenes/Pieces.h"
#include "second_game/scenes/PlayerRig.h"
#include "second_game/scenes/Town.h"
#include "second_game/scenes/TownProps.h"
#include "second_game/scenes/Townsfolk.h"
#include "second_game/scenes/screens/HudScreen.h"
#include "second_game/scenes/screens/Panels.h"
#include "second_game/scenes/screens/ScreenWiring.h"
#include "second_game/shop/InventoryManager.h"
#include "second_game/ui/GameCanvas.h"
#include "second_game/ui/Guide.h"
#include "second_game/world/DayNightManager.h"
#include "second_game/world/ShopScript.h"

namespace Quendal
{

namespace
{
void BuildSound(Node& sound)
{
    sound.Add<AudioSource>();
    sound.Add<AudioManager>();
    AddLoop(sound, "sounds/ambienceOutside.ogg", 0.6f);
    AddLoop(sound, "sounds/music.ogg", 0.35f);
}

void BuildInventory(Node& node, Node& shop)
{
    // The catalogue is a local copy whose two lists are moved into the inventory, so it must not
    // be read after that.
    Catalogue catalogue = Catalogue::Load();
    InventoryManager& inventory = node.Add<InventoryManager>();
    inventory.Equipments = std::move(catalogue.equipment);
    inventory.SellableObjects = std::move(catalogue.products);
    inventory.shop = shop;
    inventory.layermask = LayerMask::Of({GameLayers::Ground, GameLayers::Buildings});
}
}

void BuildGameplayScene(Node& root, ControllerType controls)
{
    Node& managers = root.Child("Managers");
    AdvancedGameManager& game = managers.Add<AdvancedGameManager>();
    // Set before the player and the HUD are built, because both ask this manager IsMobile() while
    // they are being built.
    game.controllerType = controls;
    game.postersAmountCanEffectNPCShoppingPercentageRate = true;
    // These are recipes rather than nodes: no dirt is made until a template is used.
    game.DustPrefabs = {DirtTemplate(1), DirtTemplate(2), DirtTemplate(3)};
    BuildSound(managers.Child("Sound"));

    Node& town = BuildTown(root);
    game.incomingOrderBoxPoint = town.Require("IncomingOrderBoxPoint");
    // The inventory lands on the managers node itself, which is where the wiring below requires
    // it.
    BuildInventory(managers, town.Require("Shop"));
    Node& props = root.Child("Props");
    BuildProps(props, town);
    Node& people = root.Child("People");
    BuildTownsfolk(people, town, game);
    HeroPlayerScript& hero = BuildPlayer(root, town.Require("PlayerStart"), game);

    Guide& guide = root.Child("Guide").Add<Guide>();
    guide.shop = town.GetInTree<ShopScript>();
    // BuildProps names its nodes after the town's anchors, so these names must match the ones used
    // there.
    guide.shopDoor = props.Require("ShopDoor").Require<DoorScript>();
    guide.sign = props.Require("HangingSign");
    guide.bin = props.Require("Bin");
    guide.bed = props.Require("Bed");
    guide.seller = people.Require("Supplier");

    Node& screen = root.Child("Screen");
    // The wiring holds what the screen builders need to reach. The clock is dereferenced straight
    // away, so BuildTown must already have put a DayNightManager in the tree.
    const ScreenWiring wiring{.hud = screen.Add<GameCanvas>(),
                              .tools = screen.Add<MechanicSelectionManager>(),
                              .game = game,
                              .inventory = managers.Require<InventoryManager>(),
                              .hero = hero,
                              .clock = *root.GetInTree<DayNightManager>(),
                              .guide = guide,
                              .town = town};
    BuildHud(screen, wiring);
    BuildPanels(screen, wiring);
}

}
