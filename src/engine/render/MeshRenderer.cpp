/*
 * Supplies what drawing needs beyond the mesh itself: a private material, bone matrices and a box
 * in the world. SetSkin fixes the bones, and BonePoses and WorldBounds then work from where those
 * nodes stand at the call. Both answer with references to mutable members that later calls
 * overwrite.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Error.h"

namespace engine
{

namespace
{
/// How far flesh, hair and hats reach beyond the bones, in metres.
constexpr float SkinReach = 0.55f;
}

Material& MeshRenderer::OwnMaterial()
{
    // The weak pointer tells a copy made here from a material assigned since, which is copied in
    // its turn.
    if (!material || material != _ownMaterial.lock())
        _ownMaterial = material = material ? material->Copy() : Material::Create({});
    return *material;
}

void MeshRenderer::SetSkin(std::vector<Ref<Node>> bones, std::vector<Mat4> inverseBindPoses)
{
    if (bones.size() != inverseBindPoses.size() || bones.size() > Mesh::MaxBones)
        throw InvalidOperation("A skin needs one bind pose for each of its bones, and not too many bones");
    _bones = std::move(bones);
    _inverseBindPoses = std::move(inverseBindPoses);
    // Identity stands in until BonePoses first runs; a bone whose node is gone keeps its last
    // matrix.
    _bonePoses.assign(_bones.size(), Mat4(1));
}

std::span<const Mat4> MeshRenderer::BonePoses() const
{
    for (std::size_t i = 0; i < _bones.size(); ++i)
        if (_bones[i])
            _bonePoses[i] = _bones[i]->WorldMatrix() * _inverseBindPoses[i];
    return _bonePoses;
}

const Bounds& MeshRenderer::WorldBounds() const
{
    if (!_bones.empty() && _bones.front())
    {
        // At a vertical scale of 1 each bone gets a box 1.1 m across.
        const Vec3 size(2 * SkinReach * std::abs(node->WorldScale().y));
        _bounds = Bounds::Around(_bones.front()->Position(), size);
        for (const Ref<Node>& bone : _bones)
            if (bone)
                _bounds = _bounds.Including(Bounds::Around(bone->Position(), size));
    }
    else if (!mesh || mesh.get() != _boundsMesh || node->PoseVersion() != _boundsVersion)
    {
        // Recomputed only when the mesh or the node's pose version changes.
        _bounds = (mesh ? mesh->LocalBounds() : Bounds()).Transformed(node->WorldMatrix());
        _boundsMesh = mesh.get();
        _boundsVersion = node->PoseVersion();
    }
    return _bounds;
}

std::optional<Bounds> VisibleBounds(Node& root, Search search)
{
    std::optional<Bounds> all;
    for (const auto& renderer : root.GetAllInTree<MeshRenderer>(search))
        all = renderer->WorldBounds().Including(all.value_or(renderer->WorldBounds()));
    return all;
}

}
