/*
 * Turns a loaded model into a tree of nodes with renderers, extras and colliders, and answers
 * questions about it afterwards. ModelBuilder walks the parts from the roots down and binds the
 * skins once the nodes exist. On the way it leaves ModelRoot and PartExtras on the nodes, which
 * ModelOf and Extra look up later. AnchorSize reads the extra "size" either from such a node or
 * straight from a model that was not built.
 */
#include "engine/render/AddModel.h"

#include "engine/core/Error.h"
#include "engine/physics/Collider.h"

#include <fmt/format.h>

namespace engine
{

namespace
{

/// Sits on the node that a model was built on.
struct ModelRoot final : Behaviour
{
    ModelPtr model;
};

/// Sits on the nodes that have extras.
struct PartExtras final : Behaviour
{
    // Points into a part of the model but shares ownership of the whole model, so the extras live
    // as long as this does.
    std::shared_ptr<const ModelExtras> extras;
};

/// Boxes and furniture stand on the ground; wares are smaller, and buildings have their shade painted on.
bool WantsContactShadow(const Model::Part& part)
{
    // Measured on the mesh alone, without the part's scale. A box of 0.5 each way passes; one 0.2
    // wide is too small, and one 6 long is too large.
    const Vec3 size = part.mesh->LocalBounds().Size();
    return std::min(size.x, size.z) > 0.26f && std::max(size.x, size.z) < 5 && size.y > 0.12f &&
           !part.material->transparent;
}

class ModelBuilder
{
public:
    // `_nodes` has one place for each part, so a part's index, which is also how skins name their
    // bones, finds its node.
    ModelBuilder(ModelPtr model, ModelOptions options)
        : _model(std::move(model)), _options(options), _nodes(_model->parts.size())
    {
    }

    void BuildOn(Node& root)
    {
        // Building another model on the same node replaces the one recorded here.
        root.GetOrAdd<ModelRoot>().model = _model;
        // A single root is laid onto `root` itself; with two roots, each becomes a child of it.
        for (const int index : _model->roots)
            Furnish(_model->roots.size() == 1 ? root : MakeChild(root, index), index, true);
        // Skins wait until the whole tree stands, as a bone may be a part that is visited after
        // the mesh it moves.
        for (const auto& [renderer, skin] : _skinned)
        {
            std::vector<Ref<Node>> bones;
            for (const int bone : skin->bones)
                bones.push_back(_nodes[bone]);
            renderer->SetSkin(std::move(bones), skin->inverseBindPoses);
        }
    }

private:
    Node& MakeChild(Node& parent, int index) const
    {
        const Model::Part& part = _model->parts[index];
        // The layer is taken from the parent, so it passes from the root down to the deepest part.
        Node& child = parent.Child(part.name).SetLayer(parent.GetLayer());
        return child.SetLocalPosition(part.position).SetLocalRotation(part.rotation).SetLocalScale(part.scale);
    }

    /// `outermost` holds for a part with no mesh above it.
    void Furnish(Node& node, int index, bool outermost)
    {
        const Model::Part& part = _model->parts[index];
        _nodes[index] = node;
        if (part.mesh)
            AddRenderer(node, part, outermost);
        if (!part.extras.empty())
            node.GetOrAdd<PartExtras>().extras = {_model, &part.extras};
        // Extra reads the PartExtras attached just above, so that step must come first. Asking
        // again whether the part has extras keeps boxes from being made out of PartExtras that
        // were on the node before.
        if (_options.colliders && !part.extras.empty())
        {
            AddBoxes(node, Extra(node, "boxes"), false);
            AddBoxes(node, Extra(node, "triggers"), true);
        }
        // Once a part has a mesh, nothing below it is outermost: a cart's body may get a contact
        // shadow, but its wheels do not get their own.
        for (const int child : part.children)
            Furnish(MakeChild(node, child), child, outermost && !part.mesh);
    }

    void AddRenderer(Node& node, const Model::Part& part, bool outermost)
    {
        MeshRenderer& renderer = node.Add<MeshRenderer>(part.mesh, part.material);
        renderer.farMesh = part.farMesh;
        // A skinned part gets a contact shadow whatever its size or place in the tree.
        renderer.contactShadow = part.skin >= 0 || (outermost && WantsContactShadow(part));
        if (part.skin >= 0)
            _skinned.emplace_back(&renderer, &_model->skins[part.skin]);
    }

    static void AddBoxes(Node& node, std::span<const float> numbers, bool isTrigger)
    {
        // Six numbers make a box, three for the center and three for the size. Of 13 numbers, 12
        // make two boxes and the last is ignored.
        for (; numbers.size() >= 6; numbers = numbers.subspan(6))
        {
            const Vec3 center(numbers[0], numbers[1], numbers[2]), size(numbers[3], numbers[4], numbers[5]);
            node.Add<BoxCollider>(size, center).SetTrigger(isTrigger);
        }
    }

    ModelPtr _model;
    ModelOptions _options;
    std::vector<Ref<Node>> _nodes;
    std::vector<std::pair<MeshRenderer*, const Model::Skin*>> _skinned;
};

}

Node& AddModel(Node& node, std::string_view path, ModelOptions options)
{
    return node.Build([&](Node& root) { ModelBuilder(Model::Load(path), options).BuildOn(root); });
}

ModelPtr ModelOf(const Node& node)
{
    const Ref<ModelRoot> root = node.Get<ModelRoot>();
    return root ? root->model : nullptr;
}

std::span<const float> Extra(const Node& node, std::string_view key)
{
    const Ref<PartExtras> part = node.Get<PartExtras>();
    // A node without extras and a key that is not there look the same to the caller: an empty
    // span. Otherwise the span views the model's own numbers, so it must not outlive the model.
    if (!part)
        return {};
    const auto found = part->extras->find(key);
    return found == part->extras->end() ? std::span<const float>() : found->second;
}

static Vec3 SizeFrom(std::span<const float> numbers)
{
    // Numbers beyond the third are ignored; {2, 1} gives (2, 1, 0).
    Vec3 size(0);
    std::copy_n(numbers.begin(), std::min<std::size_t>(numbers.size(), 3), &size.x);
    return size;
}

Vec3 AnchorSize(const Node& anchor)
{
    const std::span<const float> numbers = Extra(anchor, "size");
    if (numbers.empty())
        throw DataError(fmt::format("{} has no size in its model", anchor.DebugName()));
    return SizeFrom(numbers);
}

Vec3 AnchorSize(std::string_view path, std::string_view partName)
{
    const ModelPtr model = Model::Load(path);
    // Without a name the first root is taken, even if there are several. `part` points into the
    // model, which `model` keeps alive until the size has been read.
    const Model::Part* part = partName.empty() ? &model->parts.at(model->roots.at(0)) : model->FindPart(partName);
    if (!part || !part->extras.contains("size"))
        throw DataError(fmt::format("{} gives no size for \"{}\"", path, partName));
    return SizeFrom(part->extras.at("size"));
}
}
