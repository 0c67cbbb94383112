#pragma once

#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"

namespace Materials
{
/// Whether their names begin with the same word.
bool IsSame(const Material& a, const Material& b);
}

/// The lists here run parallel to the renderers; where one is too short, its last entry serves for the rest.
namespace RendererExtensions
{

using Renderers = std::vector<Ref<MeshRenderer>>;

/// Marks a renderer without a material.
inline constexpr Color NoColor{0, 0, 0, 0};

std::vector<MaterialPtr> GetMaterials(const Renderers& renderers);
void SetMaterials(const Renderers& renderers, const std::vector<MaterialPtr>& materials);
std::vector<Color> GetMaterialsColor(const Renderers& renderers);
void SetMaterialColors(const Renderers& renderers, const std::vector<Color>& materials);
/// Blends from the colours that GetMaterialsColor gave towards `color`.
void SetColorLerp(const Renderers& renderers, Color color, const std::vector<Color>& renderersColors, float lerp,
                  std::string_view ignoreTag);
MaterialPtr GetSameMaterial(const MeshRenderer& render, const Material& sameMaterial);
std::vector<MaterialPtr> GetSameMaterials(const Renderers& renderers, const Material& sameMaterial);

}
