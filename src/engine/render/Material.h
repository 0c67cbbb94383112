#pragma once

#include "engine/render/Texture.h"

namespace engine
{

struct Material;
using MaterialPtr = std::shared_ptr<Material>;

/// How a surface looks: vertex colour x `color` x `texture`, lit, plus `emission`. A change shows on every renderer
/// that shares the material; see MeshRenderer::OwnMaterial.
struct Material
{
    std::string name;
    Color color;
    TexturePtr texture;
    Vec2 textureOffset;
    Vec2 textureScale{1};
    /// Given off while `emissive` is set.
    Color emission = Colors::Black;
    bool emissive = false;
    /// Blends by the alpha of the texture and the vertices too; a `color` with alpha below 1 always blends.
    bool transparent = false;
    bool unlit = false;
    bool doubleSided = false;
    /// For the sky: its turn in degrees, and its brightness.
    float rotation = 0;
    float exposure = 1;

    static MaterialPtr Create(Material values) { return std::make_shared<Material>(std::move(values)); }
    MaterialPtr Copy() const { return Create(*this); }

    /// The same properties by their shader names; an unknown name is an InvalidOperation.
    /// Colours: "_Color", "_EmissionColor". Floats: "_Rotation", "_Exposure". Texture: "_MainTex".
    /// Keyword: "_EMISSION".
    void SetColor(std::string_view property, Color value);
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetTexture(std::string_view property, TexturePtr value);
    void SetTextureOffset(std::string_view property, Vec2 value);
    void SetKeyword(std::string_view keyword, bool enabled);
};

}
