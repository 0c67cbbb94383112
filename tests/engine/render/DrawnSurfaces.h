#pragma once

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

/// How near the drawn world comes to a camera's eye, against how near it may: what lies closer than the corners of
/// the near plane can be cut open on the screen, whichever way the camera turns.
namespace engine::drawn
{

/// The nearest point of the triangle abc to p.
inline Vec3 NearestOnTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c)
{
    const Vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0)
        return a;
    const Vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3)
        return b;
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0)
        return a + ab * (d1 / (d1 - d3));
    const Vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6)
        return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0)
        return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float denominator = 1 / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}

/// Where the nearest triangle that the camera draws lies, and what it belongs to. People, whose skins bend, are left
/// out: they keep their distance by other means.
struct Nearest
{
    float distance = std::numeric_limits<float>::infinity();
    Vec3 point{0};
    std::string node;
    /// Where the eye was.
    Vec3 eye{0};
};

inline std::string Describe(Vec3 point)
{
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z);
}

inline Nearest NearestSurface(const Camera& camera, float within = 1)
{
    const Vec3 eye = camera.node->Position();
    Nearest nearest{.distance = within};
    for (const MeshRenderer* renderer : MeshRenderer::Running())
    {
        if (!renderer->mesh || !renderer->material || !renderer->Bones().empty() ||
            !camera.layers.Has(renderer->node->GetLayer()))
            continue;
        const Bounds& box = renderer->WorldBounds();
        if (glm::distance(glm::clamp(eye, box.min, box.max), eye) >= nearest.distance)
            continue;
        const Mat4& toWorld = renderer->node->WorldMatrix();
        const Vec3 local = Vec3(glm::inverse(toWorld) * Vec4(eye, 1));
        // A metre of the model's own is at least this long in the world.
        const float shortest =
            std::min({glm::length(Vec3(toWorld[0])), glm::length(Vec3(toWorld[1])), glm::length(Vec3(toWorld[2]))});
        const auto& vertices = renderer->mesh->Vertices();
        const auto& indices = renderer->mesh->Indices();
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        {
            const Vec3 &a = vertices[indices[i]].position, &b = vertices[indices[i + 1]].position,
                       &c = vertices[indices[i + 2]].position;
            // Whatever lies wholly beyond the nearest so far on one axis is farther.
            const Vec3 reach(nearest.distance / shortest);
            if (glm::any(glm::lessThan(glm::max(glm::max(a, b), c), local - reach)) ||
                glm::any(glm::greaterThan(glm::min(glm::min(a, b), c), local + reach)))
                continue;
            const Vec3 point = NearestOnTriangle(local, a, b, c);
            const Vec3 world = Vec3(toWorld * Vec4(point, 1));
            if (const float distance = glm::distance(world, eye); distance < nearest.distance)
                nearest = {distance, world, renderer->node->name, eye};
        }
    }
    return nearest;
}

/// How far the corners of the near plane lie from the eye on the present screen.
inline float NearPlaneReach(const Camera& camera)
{
    return glm::distance(camera.ScreenToWorld({0, 0}, camera.nearPlane), camera.node->Position());
}

}
