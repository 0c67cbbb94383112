#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/detail/Listed.h"
#include "engine/scene/Node.h"

#include <optional>

namespace engine
{

/// Draws a mesh at its node while it is enabled. Renderers of one mesh are drawn together, whatever their colours.
class MeshRenderer final : public detail::Listed<MeshRenderer>
{
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, MaterialPtr material) : mesh(std::move(mesh)), material(std::move(material)) {}
    MeshRenderer(MeshPtr mesh, Color color) : MeshRenderer(std::move(mesh), Material::Create({.color = color})) {}

    MeshPtr mesh;
    /// A simpler mesh, drawn while the object is small on the screen.
    MeshPtr farMesh;
    /// Shared with every other renderer that was given it. Nothing is drawn without one.
    MaterialPtr material;
    /// Multiplies the material's colour for this renderer alone.
    Color tint;
    /// A soft patch of shade on the ground below. AddModel gives one to people, furniture and boxes.
    bool contactShadow = false;
    /// Whether it shades other things from the sun at the highest quality. Left unset, all do but small wares and
    /// buildings, whose insides would go dark.
    std::optional<bool> castsShadow;

    /// Makes `material` a copy that no other renderer uses, unless it already is.
    Material& OwnMaterial();

    /// Lets these nodes bend the mesh, whose own node then no longer moves it.
    void SetSkin(std::vector<Ref<Node>> bones, std::vector<Mat4> inverseBindPoses);
    const std::vector<Ref<Node>>& Bones() const { return _bones; }
    /// From the mesh's space to the world for each bone, as they stand now. Empty without a skin.
    std::span<const Mat4> BonePoses() const;

    const Bounds& WorldBounds() const;

private:
    std::weak_ptr<Material> _ownMaterial;
    std::vector<Ref<Node>> _bones;
    std::vector<Mat4> _inverseBindPoses;
    mutable std::vector<Mat4> _bonePoses;

    mutable Bounds _bounds;
    mutable const Mesh* _boundsMesh = nullptr;
    mutable std::uint32_t _boundsVersion = 0;
};

/// The box around every mesh on and below `root`; nothing when there is none.
std::optional<Bounds> VisibleBounds(Node& root, Search search = Search::Active);

}
