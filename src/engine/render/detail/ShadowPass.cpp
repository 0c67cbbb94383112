/*
 * Draws the depth of nearby shadow casters, as the sun sees them, into a map that is created once
 * and refilled on each call. Casters share one plain material, so that skinning is the only
 * feature that sets them apart. The caller must prepare the depth state before, and must bind its
 * own framebuffer and viewport afterwards.
 */
#include "engine/render/detail/ShadowPass.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/detail/Frustum.h"
#include "engine/render/detail/Gl.h"
#include "engine/render/detail/SceneLighting.h"

namespace engine::detail
{

namespace
{

constexpr int MapSize = 1536;
/// Half the width of the ground that the map covers, and half its depth, in metres.
constexpr float Reach = 13;
constexpr float Depth = 40;

// An explicit castsShadow overrides the rules of size and the unlit material, but not the need for
// a mesh and an opaque material. As an example of size, a box of 0.4 x 0.3 x 0.3 has a diagonal of
// about 0.58 and casts nothing by default.
bool Casts(const MeshRenderer& renderer)
{
    if (!renderer.mesh || !renderer.material || renderer.material->transparent)
        return false;
    const Bounds& box = renderer.WorldBounds();
    const Vec3 size = box.Size();
    const bool isWare = glm::length(size) < 0.6f;
    const bool isBuilding = std::max(size.x, size.z) > 7 || box.min.y > 2.2f;
    return renderer.castsShadow.value_or(!isWare && !isBuilding && !renderer.material->unlit);
}

Mat4 SunViewProjection(const Camera& camera, Vec3 toSun)
{
    const Quat intoSun = glm::inverse(LookRotation(-toSun));
    // Centred 7.8 ahead of the camera, before flattening, so that less of the map is spent on what
    // lies behind it.
    const Vec3 focus = Flat(camera.node->Position() + camera.node->Forward() * (Reach * 0.6f));
    // Moving by whole texels keeps the edges from crawling.
    constexpr float Texel = 2 * Reach / MapSize;
    // A texel is 26 / 1536, about 0.017. The rounding takes place in the sun's space, since only
    // there do the map's rows and columns follow the axes.
    const Vec3 center = glm::round(intoSun * focus / Texel) * Texel;
    return glm::translate(glm::orthoLH_NO(-Reach, Reach, -Reach, Reach, -Depth, Depth), -center) *
           glm::mat4_cast(intoSun);
}

}

Mat4 ShadowPass::Draw(const Camera& camera, const SceneLighting& lighting, MeshShaders& shaders)
{
    ++gl::Stats().shadowPasses;
    const Mat4 viewProjection = SunViewProjection(camera, lighting.uniforms.outdoors.toSun);
    const Frustum frustum(viewProjection);
    _casters.Clear();
    for (const MeshRenderer* renderer : MeshRenderer::Running())
    {
        // Tested against the sun's box and not the camera's view, as something out of sight can
        // still throw its shadow into the picture.
        if (!camera.layers.Has(renderer->node->GetLayer()) || !Casts(*renderer) ||
            !frustum.MaySee(renderer->WorldBounds()))
            continue;
        const std::span<const Mat4> bones = renderer->BonePoses();
        _casters.Add({.mesh = renderer->mesh.get(),
                      .material = &_plain,
                      .matrix = &renderer->node->WorldMatrix(),
                      .bones = bones,
                      .features = bones.empty() ? 0u : MeshShader::Skinned});
    }

    BindMap();
    glViewport(0, 0, MapSize, MapSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    shaders.SetPass({.viewProjection = viewProjection});
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth a little away from the sun, more on steep slopes, so that lit
    // surfaces do not shade themselves. It is switched off again below, or later passes would be
    // shifted too.
    glPolygonOffset(1.5f, 2);
    _casters.Draw(shaders);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Clip space runs from -1 to 1 and the map from 0 to 1: -1 * 0.5 + 0.5 gives 0, and 1 gives 1.
    return glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f)) * viewProjection;
}

void ShadowPass::BindMap()
{
    const bool fresh = !_map;
    if (fresh)
    {
        _map = gl::Name(gl::Name::Kind::Texture);
        _framebuffer = gl::Name(gl::Name::Kind::Framebuffer);
    }
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _map);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    if (fresh)
    {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, MapSize, MapSize);
        gl::SetSampling({});
        // Sampling then returns the outcome of a depth comparison instead of the depth itself.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _map, 0);
    }
    // Later texture binds would otherwise replace the map on unit 1.
    glActiveTexture(GL_TEXTURE0);
}

}
