/*
 * Loads the store's model and makes its named nodes work: floor and walls get their layers, and
 * the terminal, the bin, the sign and the indoor zone get their components. AddPremises returns
 * the store's node, which AddFloorLoader then needs to find the tutorial's places and the hall.
 * Nodes are looked up by name with Require, so a renamed node in the model has to be renamed here
 * too.
 */
#include "scenes/store/Premises.h"

#include "app/audio/AudioDataConfig.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/render/AddModel.h"
#include "floor/GameLayers.h"
#include "floor/delivery/DeliveryShop.h"
#include "floor/fixtures/InteractableGarbageBin.h"
#include "floor/fixtures/OpenCloseObject.h"
#include "floor/input/GameActions.h"
#include "floor/placement/ObjectTriggerZone.h"
#include "floor/placement/SceneObjectLoader.h"
#include "floor/selection/ResponsiveSelectableObject.h"
#include "floor/zones/AmbientSwitchTrigger.h"
#include "scenes/kit/GameKit.h"

namespace
{
template <class T>
T& AddFixture(Node& node)
{
    // Goes on before the fixture, so that T can already find it on the node.
    node.Add<ResponsiveSelectableObject>();
    return node.Add<T>();
}

void AddTerminal(Node& store)
{
    auto& terminal = AddFixture<DeliveryShop>(store.Require("Terminal"));
    terminal.deliveryPoint = store.Require("DeliveryPoint");
    terminal.OpenShopAction = GameActions::Instance().openShop;
}

// Writes both faces of one board and returns the board, so that the two can be shown or hidden
// together. "Open" uses the nodes "OpenLabelFront" and "OpenLabelBack" and the key "Sign/Open".
Node& LetterBoard(Node& sign, const std::string& state)
{
    for (const char* side : {"LabelFront", "LabelBack"})
    {
        Node& label = sign.Require(state + side);
        gamekit::Localize(kit::WorldText(label, AnchorSize(label), {}, Palette::White).label, "Sign/" + state);
    }
    return sign.Require(state);
}

void AddOpenSign(Node& node)
{
    auto& sign = AddFixture<OpenCloseObject>(node);
    node.SetLocalAngles({0, -25, 0}); // To be read both from the door and from the hall.
    sign.close = {node.LocalAngles(), LetterBoard(node, "Closed")};
    // Open is half a turn from closed: 155 degrees against -25. Both come from the node's angles,
    // so the turn above must be made first. The sign starts closed, with the letters for open
    // hidden.
    sign.open = {node.LocalAngles() + Vec3(0, 180, 0), LetterBoard(node, "Open").SetActive(false)};
}

void AddAmbience(Node& zone)
{
    // Every call adds another source to the zone, so the two loops can play side by side.
    const auto loop = [&zone](const char* clip) -> AudioSource& {
        auto& source = zone.Add<AudioSource>();
        source.clip = AudioClip(clip);
        source.mixer = AudioDataConfig::Instance().SoundMixer;
        source.loop = source.playOnEnable = true;
        return source;
    };
    // The zone encloses the room, and on another layer it could stop rays meant for the things
    // inside.
    auto& ambience = zone.SetLayer(Layers::IgnoreRays).Add<AmbientSwitchTrigger>();
    ambience.insideAmbient = loop("sounds/ambienceInside.ogg");
    ambience.outsideAmbient = loop("sounds/ambienceOutside.ogg");
}

/// Racks just inside the door would shut customers in, or out: its opening has nothing solid to stop them.
void KeepTheDoorwayClear(Node& store)
{
    store.Require("KeepClear").SetLayer(Layers::IgnoreRays).Add<NoRackZone>();
}
}

Node& AddPremises(Node& node)
{
    Node& store = AddModel(node, "models/store.glb");
    store.Require("Floor").SetLayer(GameLayers::Floor);
    store.Require("Pavement").SetLayer(GameLayers::Floor);
    store.Require("Walls").SetLayer(GameLayers::Wall);
    store.Add<NavMesh>();
    KeepTheDoorwayClear(store);
    AddTerminal(store);
    AddFixture<InteractableGarbageBin>(store.Require("GarbageBin"));
    AddOpenSign(store.Require("OpenSign"));
    AddAmbience(store.Require("IndoorZone"));
    return store;
}

void AddFloorLoader(Node& node, Node& store)
{
    auto& loader = node.Add<SceneObjectLoader>();
    loader.tutorialBoxTransform = store.Require("TutorialBox");
    loader.tutorialRackTransform = store.Require("TutorialRack");
    Node& hall = store.Require("PlacementZone");
    const Vec3 size = AnchorSize(hall);
    // The anchor lies at the bottom of the hall, while the bounds are built around their middle,
    // hence the rise by half the height. A hall 3 high has its middle at 1.5 and spans 0 to 3
    // above the anchor.
    loader.tutorialBoxRoom = Bounds::Around(hall.Position() + Axis::Up * size.y / 2.0f, size);
}
