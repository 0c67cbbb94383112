/*
 * Outlines objects in two passes over the same hulls. Collect queues a welded hull for each
 * visible mesh under an outline's node. Draw first marks their silhouette in the stencil, then
 * draws them widened where the mark is missing, which leaves just the rim. Triangles collects in
 * the same way to count ahead of Draw.
 */
#include "engine/render/detail/OutlinePass.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/detail/Frustum.h"
#include "engine/render/detail/Gl.h"

namespace engine::detail
{

namespace
{

/// The line is drawn this much nearer than its object, so that the floor or shelf under it does not hide it.
constexpr float Clearance = 0.08f;

// Welds vertices that share a place on a grid of 1/2000 unit and sums their normals, so that hard
// edges widen without splitting open. For example, x = 0.5 and x = 0.5001 both round to 1000 and
// can become one corner.
MeshPtr MakeHull(const Mesh& mesh)
{
    std::map<std::array<long, 3>, std::uint32_t> cornerAt;
    std::vector<Vertex> corners;
    std::vector<std::uint32_t> cornerOf;
    for (const Vertex& vertex : mesh.Vertices())
    {
        const Vec3 place = vertex.position * 2000.0f;
        const auto [entry, isNew] = cornerAt.try_emplace(
            {std::lround(place.x), std::lround(place.y), std::lround(place.z)}, std::uint32_t(corners.size()));
        if (isNew)
            corners.push_back(vertex);
        else
            corners[entry->second].normal += vertex.normal * 1.001f; // Opposite faces must not cancel out.
        cornerOf.push_back(entry->second);
    }
    std::vector<std::uint32_t> indices = mesh.Indices();
    for (std::uint32_t& index : indices)
        index = cornerOf[index];
    return std::make_shared<Mesh>(std::move(corners), std::move(indices));
}

const Mesh& HullOf(const Mesh& mesh)
{
    MeshPtr& hull = mesh.deviceCopy.hull;
    if (!hull)
        hull = MakeHull(mesh);
    return *hull;
}

}

void OutlinePass::Draw(const WorldView& view, PassUniforms uniforms, MeshShaders& shaders)
{
    GLint mark = 0;
    for (const Outline* outline : Outline::Running())
    {
        Collect(*outline, view);
        if (_hulls.Empty())
            continue;
        glEnable(GL_STENCIL_TEST);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        // Runs from 1 to 255 and back to 1, never 0, so an outline's mark differs from the one
        // before it.
        mark = mark % 255 + 1;

        // A zero outline leaves the hulls at their true size, and without the depth test their
        // hidden parts are marked too.
        uniforms.outline = Vec4(0);
        shaders.SetPass(uniforms);
        glStencilFunc(GL_ALWAYS, mark, 0xFF);
        glDisable(GL_DEPTH_TEST);
        glColorMask(false, false, false, false);
        _hulls.Draw(shaders);

        // The width counts pixels of a view 720 high: at 1280x720, a width of 3 is 3 / 360 of the
        // half height, and x is scaled by 720 / 1280 to give 3 pixels as well.
        uniforms.outline = Vec4(Vec2(view.size.y / view.size.x, 1) * outline->width / 360.0f, Clearance, 0);
        shaders.SetPass(uniforms);
        glStencilFunc(GL_NOTEQUAL, mark, 0xFF);
        gl::Switch(GL_DEPTH_TEST, !outline->throughWalls);
        glColorMask(true, true, true, true);
        _hulls.Draw(shaders);
    }
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_DEPTH_TEST);
}

std::size_t OutlinePass::Triangles(const WorldView& view)
{
    std::size_t triangles = 0;
    for (const Outline* outline : Outline::Running())
    {
        Collect(*outline, view);
        triangles += _hulls.Triangles();
    }
    _hulls.Clear();
    // Once to mark the stencil, once more to draw the line.
    return triangles * 2;
}

// Replaces what the queue held. The items point into nodes and renderers, so they must be used
// before those go away.
void OutlinePass::Collect(const Outline& outline, const WorldView& view)
{
    const Frustum frustum(view.viewProjection);
    _hulls.Clear();
    outline.node->ForEachInTree(
        [&](const Node& node) {
            const Ref<MeshRenderer> renderer = node.Get<MeshRenderer>();
            if (!renderer || !renderer->IsRunning() || !renderer->mesh ||
                !LayerMask{view.layers}.Has(node.GetLayer()) || !frustum.MaySee(renderer->WorldBounds()))
                return;
            const std::span<const Mat4> bones = renderer->BonePoses();
            _hulls.Add({.mesh = &HullOf(*renderer->mesh),
                        .material = &_plain,
                        .matrix = &node.WorldMatrix(),
                        .bones = bones,
                        .color = outline.color.WithAlpha(1),
                        .features = MeshShader::Outlined | (bones.empty() ? 0 : MeshShader::Skinned)});
        },
        Search::Active);
}

}
