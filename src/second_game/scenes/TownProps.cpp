/*
 * Puts the movable and usable things on the town's anchors: doors, sign, bin, bed, a money bag,
 * and the boards, dirt, papers and boxes to clear away. A prop is a new node named after its
 * anchor, moved there and dressed with a model; a builder then makes it an item and adds its
 * behaviour. Things that can be dealt with once also get a tracker whose key is made from the
 * anchor's name. Dirt can also be made later from a template.
 */
#include "second_game/scenes/TownProps.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Strings.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/widgets/kit/Kit.h"
#include "second_game/game/AudioManager.h"
#include "second_game/game/GameLayers.h"
#include "second_game/game/SavedKeys.h"
#include "second_game/player/items/BinScript.h"
#include "second_game/player/items/BoxScript.h"
#include "second_game/player/items/DoorScript.h"
#include "second_game/player/items/ItemScript.h"
#include "second_game/player/items/ItemType.h"
#include "second_game/player/items/ObjectStatusTracker.h"
#include "second_game/scenes/Pieces.h"
#include "second_game/world/HangingSignScript.h"

namespace Quendal
{

namespace
{

// For things worked on in steps with a certain tool. The model must have a node called Progress,
// where the hidden ring is placed that shows how far the work has come.
ItemScript& MakeMaintainable(Node& node, std::string name, InteractionType verb, Hand_Type tool, float steps)
{
    ItemScript& item = MakeItem(node, ItemType::ItemToMaintain, std::move(name), verb);
    item.NeededHandType = tool;
    node.Add<ItemToMaintainScript>().durationForMaintain = steps;

    const auto panel = kit::WorldPanel(node.Require("Progress"), {0.3f, 0.3f}).Hidden();
    item.progressPanel = panel.node;
    // The item keeps the panel to show or hide and the filler to show the share done; a full ring
    // stands for 1.
    item.imageToFill = kit::ProgressRing(panel, 1, Palette::Lemon, 100).At(Anchor::Center).filler;
    // Each interaction raises a puff of dust at the ring. The puff is a node of its own and not a
    // child of the item, so it can finish its 3 seconds even when the last step removes the item.
    item.eventToInvokeWhenInteract.Subscribe(&item, [&item] {
        Node& puff = NewNode("Puff").SetPosition(item.progressPanel->Position());
        puff.Add<ParticleEffect>(ParticleStyle::Dust()).Play();
        puff.DestroyAfter(3);
    });
    return item;
}

// The obstacle goes on before the script, and the name is what tells the shop's door from the
// home's.
void BuildDoor(Node& door, std::string name)
{
    MakeItem(door, ItemType::Door, std::move(name), InteractionType::Open);
    door.Add<NavObstacle>();
    door.Add<DoorScript>();
}

void BuildSign(Node& sign)
{
    // It hangs at the height of the eyes, so the body bumps into it rather than putting its head through the board.
    MakeItem(sign, ItemType::HangingSign, "Shop Sign", InteractionType::Flip);
    sign.Add<AudioSource>().clip = AudioManager::Clip("SignFlip");
    sign.Add<HangingSignScript>();
}

void BuildBin(Node& node)
{
    MakeItem(node, ItemType::Bin, "Bin", InteractionType::None);
    BinScript& bin = node.Add<BinScript>();
    // Two sensors with separate jobs: the outer zone reports the player, the inner one reports
    // things on the Default layer. The model has to supply the colliders for both.
    bin.near = Sense(node.Require("Near").SetLayer(GameLayers::Zones), {GameLayers::Player});
    bin.inside = Sense(node.Require("Inside").SetLayer(GameLayers::Zones), {Layers::Default});
}

void BuildDirt(Node& dirt)
{
    MakeMaintainable(dirt, "Dirt", InteractionType::Clean, Hand_Type::Clean, 4).sprite = dirt.Require<MeshRenderer>();
    // Turned a quarter about x the ring lies flat, and 0.02 above the dirt it does not sink into
    // it.
    dirt.Require("Progress").SetLocalPosition({0, 0.02f, 0}).SetLocalAngles({90, 0, 0});
}

void BuildOldPaper(Node& paper)
{
    MakeItem(paper, ItemType::OldPaper, "Old Paper", InteractionType::Remove);
    // While kinematic the paper is not moved by gravity or pushes, so the drag matters only after
    // something sets it free.
    paper.Add<RigidBody>().SetKinematic(true).drag = 2;
}

void BuildLooseBox(Node& box)
{
    MakeItem(box, ItemType::Box, "Old Box", InteractionType::Carry);
    // The high angular drag makes a dropped box stop tumbling soon.
    box.Add<RigidBody>().angularDrag = 4;
    box.Add<BoxScript>();
}

void BuildMoneyBag(Node& bag)
{
    MakeItem(bag, ItemType::MoneyBag, "Money Bag", InteractionType::Grab);
    bag.Add<GainScript>().amount = 50;
}
}

void BuildProps(Node& parent, Node& town)
{
    // The node takes the anchor's name, and the gameplay scene finds ShopDoor, HangingSign, Bin
    // and Bed by it. An anchor missing from the town breaks the build of the scene.
    const auto place = [&](std::string_view model, const std::string& anchor) -> Node& {
        return Dress(parent.Child(anchor).MoveTo(town.Require(anchor)), model);
    };
    // The anchor's name becomes part of the key, so Dirt1 and Dirt2 are remembered apart. Renaming
    // or renumbering anchors in the model cuts them off from, or swaps, what was stored for them.
    const auto oneOff = [&](std::string_view model, const std::string& anchor) -> Node& {
        Node& prop = place(model, anchor);
        prop.Add<ObjectStatusTracker>(Keys::OneOff + anchor);
        return prop;
    };

    BuildDoor(place("shopDoor", "ShopDoor"), "Shop Door");
    BuildDoor(place("homeDoor", "HomeDoor"), "Home");
    BuildSign(place("hangingSign", "HangingSign"));
    BuildBin(place("bin", "Bin"));
    MakeItem(place("bed", "Bed"), ItemType::Bed, "Bed", InteractionType::Sleep);

    BuildMoneyBag(oneOff("moneyBag", "MoneyBag"));
    // All boards share one model and take 8 steps, twice as many as dirt.
    for (const Ref<Node>& anchor : Numbered(town, "Boards"))
        MakeMaintainable(oneOff("boards", anchor->name), "Boards", InteractionType::Build, Hand_Type::Build, 8);
    // The model's name is the anchor's in lower case: Dirt2 gets the model dirt2. An extra dirt
    // anchor therefore needs a model of the same number.
    for (const Ref<Node>& anchor : Numbered(town, "Dirt"))
        BuildDirt(oneOff(Strings::Lower(anchor->name), anchor->name));
    for (const Ref<Node>& anchor : Numbered(town, "OldPaper"))
        BuildOldPaper(oneOff("oldPaper", anchor->name));
    for (const Ref<Node>& anchor : Numbered(town, "LooseBox"))
        BuildLooseBox(oneOff("looseBox", anchor->name));
}

Template DirtTemplate(int kind)
{
    // The kind is captured by value, as the builder runs later; kind 2 dresses the node with
    // dirt2. Dirt made this way gets no ObjectStatusTracker, unlike the dirt that is placed with
    // the town.
    return {"Dirt", [kind](Node& dirt) { BuildDirt(Dress(dirt, "dirt" + std::to_string(kind))); }};
}

}
