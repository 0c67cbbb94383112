/*
 * Holds the small steps that the scene builders repeat: putting a model on a node, turning the
 * node into an item, adding labels, sensors and sound loops, and collecting numbered nodes. Most
 * return what they made or changed, so that callers can go on setting it up in the same
 * expression.
 */
#include "second_game/scenes/Pieces.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Decimal.h"
#include "engine/render/AddModel.h"
#include "engine/widgets/kit/Kit.h"
#include "second_game/game/Tags.h"
#include "second_game/player/items/ItemScript.h"

namespace Quendal
{

Node& Dress(Node& node, std::string_view model)
{
    const std::string path = fmt::format("models/quendal/{0}.glb", model);
    AddModel(node, path);
    // The model must be on the node before its clips can be counted. A model without clips gets no
    // player, so requiring a ClipPlayer on it would fail.
    if (!ModelOf(node)->clips.empty())
        node.Add<ClipPlayer>().AddClipsOf(path);
    return node;
}

ItemScript& MakeItem(Node& node, ItemType type, std::string name, InteractionType verb)
{
    // Replaces whatever tag the node had; a caller that needs another one must set it afterwards.
    node.tag = type == ItemType::NPC || type == ItemType::Seller ? Tags::Character : Tags::Item;
    return node.Add<ItemScript>(type, std::move(name), verb);
}

Ref<Label> Inscribe(Node& anchor, std::string text, Color color)
{
    return kit::WorldText(anchor, AnchorSize(anchor), std::move(text), color).label;
}

TriggerSensor& Sense(Node& node, std::initializer_list<Layer> layers)
{
    TriggerSensor& sensor = node.Add<TriggerSensor>();
    sensor.layers = LayerMask::Of(layers);
    return sensor;
}

AudioSource& AddLoop(Node& parent, std::string_view path, float volume)
{
    AudioSource& source = parent.Child("Loop").Add<AudioSource>();
    source.clip = AudioClip(path);
    source.volume = volume;
    source.loop = source.playOnEnable = true;
    return source;
}

std::vector<Ref<Node>> Numbered(Node& root, std::string_view name)
{
    std::vector<Ref<Node>> found;
    // The search starts at 1 and stops at the first gap: with Wall1, Wall2 and Wall4 it returns
    // the first two. With no Wall1 the list is empty.
    while (const Ref<Node> next = root.Find(fmt::format("{0}{1}", name, found.size() + 1)))
        found.push_back(next);
    return found;
}

}
