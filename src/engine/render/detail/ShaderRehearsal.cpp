/*
 * Walks through a table of feature sets, one for each call of Step, and draws a tiny mesh with
 * each until the table is done. A change of graphics quality starts the walk again.
 */
#include "engine/render/detail/ShaderRehearsal.h"

#include "engine/render/detail/QualityLevel.h"

#include <utility>

namespace engine::detail
{

namespace
{

using enum MeshShader::Feature;

// Each entry costs one frame. Shadowed is missing because Step adds it to the lit ones when the
// quality level has sun shadows, and Lamps comes only with Lit, as it does for real meshes.
constexpr unsigned Variants[] = {0,
                                 Fogged,
                                 Textured,
                                 Textured | Fogged,
                                 Lit,
                                 Lit | Fogged,
                                 Lit | Textured,
                                 Lit | Textured | Fogged,
                                 Lit | Skinned,
                                 Lit | Skinned | Fogged,
                                 Outlined,
                                 Outlined | Skinned,
                                 Lamps | Lit,
                                 Lamps | Lit | Fogged,
                                 Lamps | Lit | Textured,
                                 Lamps | Lit | Textured | Fogged,
                                 Lamps | Lit | Skinned,
                                 Lamps | Lit | Skinned | Fogged};

}

// Three indices to a single vertex make the triangle that covers no pixel.
ShaderRehearsal::ShaderRehearsal() : _speck({Vertex()}, {0, 0, 0})
{
    // Sampled as the pictures of models are, which a software driver compiles in.
    _material.texture = Texture::Create(2, 2, {.repeat = true, .mipmaps = true});
}

void ShaderRehearsal::Step(MeshShaders& shaders)
{
    // The first frame at a quality level has its own shaders to compile.
    if (std::exchange(_quality, Graphics::Quality()) != Graphics::Quality())
    {
        // The new level is already stored, so the next call begins with the first variant.
        _steps = 0;
        return;
    }
    if (_steps == std::size(Variants))
        return;

    unsigned features = Variants[_steps++];
    if ((features & Lit) && QualityLevel::Current().sunShadows)
        features |= Shadowed;
    const Mat4 pose(1);
    _queue.Add({.mesh = &_speck,
                .material = &_material,
                .matrix = &pose,
                .bones = std::span(&pose, features & Skinned ? 1 : 0),
                .features = features});
    // Drawn and cleared at once, because the queued item points at `pose`, which is gone when this
    // call returns.
    _queue.Draw(shaders);
    _queue.Clear();
}

}
