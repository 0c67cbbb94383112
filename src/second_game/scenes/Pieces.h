#pragma once

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/TriggerSensor.h"
#include "engine/widgets/kit/Palette.h"
#include "engine/widgets/text/Label.h"
#include "second_game/player/items/ItemType.h"

namespace Quendal
{

class ItemScript;

// The words that the builders of this game's scenes share.

/// Builds one of this game's own models on the node, with a ClipPlayer when it has clips.
Node& Dress(Node& node, std::string_view model);
/// Makes the node something to look at and act on.
ItemScript& MakeItem(Node& node, ItemType type, std::string name, InteractionType verb);
/// A label that fills an anchor of a model.
Ref<Label> Inscribe(Node& anchor, std::string text = {}, Color color = Palette::Ink);
/// Makes the node's colliders report those on the given layers.
TriggerSensor& Sense(Node& node, std::initializer_list<Layer> layers);
/// A child that plays a sound over and over.
AudioSource& AddLoop(Node& parent, std::string_view path, float volume);
/// The nodes "Name1", "Name2"... below `root`, for as long as there are any.
std::vector<Ref<Node>> Numbered(Node& root, std::string_view name);

}
