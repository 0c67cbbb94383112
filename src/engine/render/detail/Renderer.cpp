/*
 * Draws a frame in a fixed order: cameras with a texture first, so that later passes can show
 * their pictures, then the sun's shadow map, the main camera, the overlays, and the screen
 * painters last. Each camera goes through DrawPass, which has CollectMeshes refill the shared
 * queues and the in-view list, so one pass must end before the next begins. The triangles counted
 * in one frame limit the meshes of the main camera in the next.
 */
#include "engine/render/detail/Renderer.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/detail/Effects.h"
#include "engine/render/detail/Frustum.h"
#include "engine/render/detail/Gl.h"
#include "engine/render/detail/Painters.h"
#include "engine/render/detail/SceneLighting.h"
#include "engine/render/detail/Sky.h"

namespace engine::detail
{

namespace
{

constexpr double SecondsBetweenTextureDraws = 0.08;
constexpr float ContactShadowRange = 40;
/// What is this near keeps its detail whatever the budget.
constexpr float AlwaysNearRadii = 14;

void BeginSolids()
{
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // glClear obeys the depth mask and the scissor test, so this function has to run before a
    // clear once BeginBlending has turned depth writes off.
    glDepthMask(true);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
}

void BeginBlending()
{
    glDepthMask(false);
    glEnable(GL_BLEND);
    // Source colours must already be multiplied by their alpha, hence GL_ONE. With depth writes
    // off, translucent shapes do not hide one another.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Clear(Color color)
{
    // Multiplied by alpha to suit the blending: red at half alpha, (1, 0, 0, 0.5), clears to (0.5,
    // 0, 0, 0.5).
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// The renderer must have a material. The item only points at the mesh, material and matrix, so it
// has to be drawn while the renderer and its node still hold them. An unlit material drops the
// lamps and takes no shadow, but keeps the fog.
MeshItem ItemFor(const MeshRenderer& renderer, unsigned features, bool sunShadows)
{
    const Material& material = *renderer.material;
    if (material.unlit)
        features &= ~MeshShader::Lamps;
    else
        features |= MeshShader::Lit | (sunShadows ? MeshShader::Shadowed : 0);
    if (material.texture)
        features |= MeshShader::Textured;
    if (!renderer.Bones().empty())
        features |= MeshShader::Skinned;
    return {.mesh = renderer.mesh.get(),
            .material = &material,
            .matrix = &renderer.node->WorldMatrix(),
            .bones = renderer.BonePoses(),
            .color = material.color * renderer.tint,
            .features = features};
}

WorldView ViewOf(const Camera& camera, Vec2 size)
{
    WorldView view{.view = camera.View(),
                   .projection = camera.Projection(),
                   .position = camera.node->Position(),
                   .size = size,
                   .layers = camera.layers.bits};
    // Textures have their top row first.
    if (camera.target)
        view.projection = glm::scale(Mat4(1), {1, -1, 1}) * view.projection;
    // Multiplied after the flip, so that all that uses it is turned over alike. The flip also
    // mirrors the winding of triangles, which is why DrawPass tells the queues about it.
    view.viewProjection = view.projection * view.view;
    return view;
}

}

void Renderer::Draw(glm::ivec2 windowSize)
{
    // Read once, so that all passes of the frame work with the same level.
    _quality = QualityLevel::Current();
    glDisable(GL_DITHER);
    DrawTextureCameras();
    if (const Ref<Camera> main = Camera::Main())
    {
        DrawScreenCameras(*main, windowSize);
    }
    else
    {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        BeginSolids();
        Clear(Colors::Black);
    }

    // Both branches leave the window's framebuffer bound, but the viewport may still be that of a
    // smaller picture.
    glViewport(0, 0, windowSize.x, windowSize.y);
    glDisable(GL_DEPTH_TEST);
    BeginBlending();
    for (Painter* painter : Painters())
        painter->PaintScreen(windowSize);
    // The most of the last frames, fading, as widgets come and go.
    const std::size_t drawn = gl::Stats().triangles, others = drawn - std::min(_mainTriangles, drawn);
    // A higher count takes over at once and a lower one only fades by a 64th: after 6400, a frame
    // with 2000 leaves 6300. This keeps the main camera's limit from jumping back and forth.
    _otherTriangles = std::max(others, _otherTriangles - _otherTriangles / 64);
}

void Renderer::DrawTextureCameras()
{
    // The absolute difference makes a clock that was set far back count as due, instead of
    // stalling the textures.
    const bool due = std::abs(Time::RealNow() - _texturesDrawnAt) >= SecondsBetweenTextureDraws;
    if (due)
        _texturesDrawnAt = Time::RealNow();
    for (const Camera* camera : Camera::Running())
    {
        // A texture without a device copy is drawn even between two due times, so that it need not
        // wait for its first picture.
        if (!camera->target || (!due && camera->target->deviceCopy.name))
            continue;
        const glm::ivec2 size = camera->target->Size();
        gl::Bind(*camera->target);
        // One target serves all the textures: the colour attachment is swapped, and the depth
        // storage is remade only when the size changes.
        _textureTarget.Bind(size, 0, camera->target->deviceCopy.name);
        DrawPass({*camera, SceneLighting(*camera), size});
    }
}

void Renderer::DrawScreenCameras(const Camera& main, glm::ivec2 windowSize)
{
    SceneLighting lighting(main);
    const bool sunShadows = _quality.sunShadows && !main.orthographic;
    if (sunShadows)
    {
        // ShadowPass sets no depth state of its own, and its clear needs depth writes on.
        BeginSolids();
        lighting.uniforms.worldToShadow = _shadows.Draw(main, lighting, _shaders);
    }

    const int height = std::min(windowSize.y, _quality.tallestPicture);
    // Keeps the window's proportions: 2560 x 1440 with a tallest picture of 1080 gives 2560 * 1080
    // / 1440 = 1920 across. The window's height must be above zero.
    const glm::ivec2 size(std::max(windowSize.x * height / windowSize.y, 1), height);
    const bool direct = size == windowSize && _quality.samples == 0;
    if (direct)
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    else
        _sceneTarget.Bind(size, _quality.samples);

    // The rest of the frame can claim half the triangles at most. Of 200000, others of 30000 leave
    // 170000 for the main camera, and others of 150000 still leave 100000.
    const std::size_t most = _quality.frameTriangles - std::min(_otherTriangles, _quality.frameTriangles / 2);
    _mainTriangles = DrawPass({main, lighting, size, sunShadows, most});
    // Overlays go into the same target on top of the main picture, with its lighting but without
    // sun shadows or a triangle limit.
    for (const Camera* camera : Camera::Running())
        if (camera->overlay && !camera->target)
            DrawPass({*camera, lighting, size});
    if (direct)
        return;

    if (_quality.samples > 0)
    {
        // Samples can only be resolved at equal size, so they go to a second target first, which
        // is then stretched to the window. Bind has left that target as the draw framebuffer, and
        // CopyOut changes only the read one.
        _resolveTarget.Bind(size);
        _sceneTarget.CopyOut(size);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    (_quality.samples > 0 ? _resolveTarget : _sceneTarget).CopyOut(windowSize);
}

std::size_t Renderer::DrawPass(const Pass& pass)
{
    ++gl::Stats().passes;
    const Camera& camera = pass.camera;
    const WorldView view = ViewOf(camera, pass.size);
    const bool flipped = camera.target != nullptr;
    PassUniforms uniforms = pass.lighting.uniforms;
    uniforms.viewProjection = view.viewProjection;
    // Comes before any drawing, because the queues decide whether an overlay clears its depth, and
    // the contact shadows sketched here go out with the first draw of the effects.
    const std::size_t triangles = CollectMeshes(pass, view);

    glViewport(0, 0, pass.size.x, pass.size.y);
    BeginSolids();
    // An overlay keeps the colours beneath it, and clears depth and stencil only if it has meshes,
    // so that the main scene does not cut into them.
    if (!camera.overlay)
        Clear(camera.background.value_or(pass.lighting.sky.horizon));
    else if (!_solid.Empty() || !_translucent.Empty())
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    _shaders.SetPass(uniforms);
    _solid.Draw(_shaders, flipped);
    if (_rehearsal && !camera.overlay && !camera.target && !camera.orthographic)
        _rehearsal->Step(_shaders);

    BeginBlending();
    if (!camera.overlay && !camera.background && !camera.orthographic)
        DrawSky(pass, view);
    // Lines and contact shadows lie beneath the translucent meshes, particles and gizmos above
    // them. One sketch serves both, since drawing empties it.
    SketchLines(_effects, view);
    _effects.Draw(view.viewProjection);
    for (Painter* painter : Painters())
        painter->PaintWorld(view);
    _translucent.Draw(_shaders, flipped);

    SketchParticles(_effects, view, pass.lighting);
    if (!camera.overlay && !camera.target)
        SketchGizmos(_effects, view);
    _effects.Draw(view.viewProjection);
    if (!camera.target)
        _outlines.Draw(view, uniforms, _shaders);
    return triangles;
}

// Works in three steps: list what is in view, bring the list within the limits, then queue what
// still has a mesh. Nothing is queued earlier, because the limits may yet swap or remove a mesh.
std::size_t Renderer::CollectMeshes(const Pass& pass, const WorldView& view)
{
    const Camera& camera = pass.camera;
    const Frustum frustum(view.viewProjection);
    // Pixels that one unit covers at distance 1. With a height of 1080 and a projection scale of 2
    // that is 1080, so a radius of 0.5 at distance 100 covers 5.4 pixels. The scale is negative
    // for a flipped camera, hence the absolute value.
    const float pixelsPerUnit = std::abs(view.projection[1][1]) * view.size.y / 2;
    const bool grounded = !camera.overlay && !camera.orthographic;
    std::size_t triangles = 0;
    _solid.Clear();
    _translucent.Clear();
    _inView.clear();
    for (const MeshRenderer* renderer : MeshRenderer::Running())
    {
        if (!renderer->mesh || !renderer->material || !camera.layers.Has(renderer->node->GetLayer()))
            continue;
        const Bounds& box = renderer->WorldBounds();
        const float radius = glm::length(box.Size()) / 2;
        const float distance = glm::distance(box.Center(), view.position);
        // A distance that is not a number would derail the sorting.
        if (!std::isfinite(distance + radius) ||
            radius * pixelsPerUnit < _quality.smallestPixels * (camera.orthographic ? 1 : distance) ||
            !frustum.MaySee(box))
            continue;

        MeshItem item = ItemFor(*renderer, pass.lighting.FeaturesFor(box), pass.sunShadows);
        item.distance = distance + radius;
        const Mesh* farMesh = renderer->farMesh.get();
        if (farMesh && (camera.orthographic || distance > radius * _quality.farRadii))
            item.mesh = farMesh;
        triangles += item.mesh->TriangleCount();
        const bool mayReduce = farMesh && item.mesh != farMesh && distance > radius * AlwaysNearRadii;
        _inView.push_back({item, renderer, distance / std::max(radius, 1e-6f), mayReduce});
    }

    // Outlines are never reduced, so their triangles come off the limit for the meshes. The inner
    // minimum keeps the unsigned subtraction from wrapping round.
    const std::size_t outlines = camera.target ? 0 : _outlines.Triangles(view);
    const std::size_t most = pass.mostTriangles - std::min(outlines, pass.mostTriangles);
    // Sorted if either limit is passed, since both steps below take from the front. With 120000
    // triangles, a budget of 150000 and a limit of 100000, ReduceToBudget changes nothing and
    // LeaveOutBeyond does the work.
    if (triangles > std::min(most, _quality.triangleBudget))
    {
        // The smallest on the screen first.
        std::ranges::sort(_inView, std::greater(), &InView::radiiAway);
        triangles = ReduceToBudget(triangles);
    }
    if (triangles > most)
        triangles = LeaveOutBeyond(most, triangles);
    for (const auto& [item, renderer, radiiAway, mayReduce] : _inView)
    {
        if (!item.mesh)
            continue;
        Queue(item);
        if (renderer->contactShadow && grounded &&
            glm::distance(renderer->WorldBounds().Center(), view.position) < ContactShadowRange)
            SketchContactShadow(_effects, *renderer);
    }
    return triangles + outlines;
}

// Needs the list sorted. The result can stay above the budget when too few meshes may be reduced.
std::size_t Renderer::ReduceToBudget(std::size_t triangles)
{
    for (auto& [item, renderer, radiiAway, mayReduce] : _inView)
    {
        if (triangles <= _quality.triangleBudget)
            break;
        if (!mayReduce)
            continue;
        const Mesh& farMesh = *renderer->farMesh;
        triangles = triangles - item.mesh->TriangleCount() + farMesh.TriangleCount();
        item.mesh = &farMesh;
    }
    return triangles;
}

std::size_t Renderer::LeaveOutBeyond(std::size_t most, std::size_t triangles)
{
    for (auto& [item, renderer, radiiAway, mayReduce] : _inView)
    {
        if (triangles <= most)
            break;
        // Only what is already shown by its far mesh can go. A renderer without one compares
        // against null and stays, so the result may still exceed the limit.
        if (item.mesh != renderer->farMesh.get())
            continue;
        triangles -= item.mesh->TriangleCount();
        item.mesh = nullptr;
        ++gl::Stats().meshesLeftOut;
    }
    return triangles;
}

// The item's colour includes the tint, so an opaque material with a tint of alpha 0.5 is drawn
// among the translucent ones.
void Renderer::Queue(const MeshItem& item)
{
    (item.material->transparent || item.color.a < 1 ? _translucent : _solid).Add(item);
}

void Renderer::DrawSky(const Pass& pass, const WorldView& view)
{
    // Pressed against the far plane, so that only the pixels that nothing else covers are shaded.
    Mat4 rows = glm::transpose(view.projection * Mat4(glm::mat3(view.view)));
    // Depth becomes 0.999999 of w, which after the division lies just inside the far plane and is
    // not clipped. The transposed matrix makes this row reachable as a column, and the view lost
    // its translation so that the sky stays centred on the eye.
    rows[2] = rows[3] * 0.999999f;
    SketchSky(_sky, pass.lighting);
    _sky.Draw(glm::transpose(rows));
}

}
