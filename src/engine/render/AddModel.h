#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"

namespace engine
{

struct ModelOptions
{
    /// Whether the model's "boxes" and "triggers" become box colliders.
    bool colliders = true;
};

/// Builds the model at an asset path such as "models/store.glb" on `node`, and returns `node`. A model's single
/// root part is `node` itself, which keeps its own name and pose; every other part becomes a node of the part's
/// name, on `node`'s layer, to be found with `node.Require("Name")`.
Node& AddModel(Node& node, std::string_view path, ModelOptions options = {});

/// The model that was built on this node, for its clips and materials; null when there is none.
ModelPtr ModelOf(const Node& node);

/// The numbers that the model gives this node under `key`; empty when it has none.
std::span<const float> Extra(const Node& node, std::string_view key);
/// The extra "size" of an anchor, with 0 for the numbers it leaves out. Throws DataError when there is none.
Vec3 AnchorSize(const Node& anchor);
/// The same for a part of a model that has not been built; without a name, for its root.
Vec3 AnchorSize(std::string_view path, std::string_view partName = {});

}
