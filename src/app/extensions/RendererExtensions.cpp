/*
 * Reads, replaces and blends the materials of a list of renderers. Lists of colours and materials
 * are matched to the renderers by index, so the order must stay the same between reading and
 * writing. For a tint, GetMaterialsColor saves the starting colours and SetColorLerp blends from
 * them.
 */
#include "app/extensions/RendererExtensions.h"

#include "app/extensions/StringExtensions.h"

// Compares the first words of the names, not the objects, so two separate materials can count as
// the same.
bool Materials::IsSame(const Material& a, const Material& b)
{
    const std::string first = StringExtensions::GetFirstWord(a.name), second = StringExtensions::GetFirstWord(b.name);
    Log::Info("{0} \t {1} /t isSame = {2}", first, second, first == second ? "True" : "False");
    return first == second;
}

namespace RendererExtensions
{

/// A colour read back from a material may have drifted by rounding.
static bool IsNoColor(Color color)
{
    const Color d = color - NoColor;
    // A squared distance below 1e-10 is a distance below 0.00001.
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

// Lets a short list serve many renderers: with 2 entries, index 5 gives entry 1. An empty list
// makes at() throw.
static auto EntryOrLast(const auto& list, size_t index)
{
    return list.at(std::min(index, list.size() - 1));
}

std::vector<MaterialPtr> GetMaterials(const Renderers& renderers)
{
    std::vector<MaterialPtr> materials;
    for (const Ref<MeshRenderer>& renderer : renderers)
        materials.push_back(renderer->material);
    return materials;
}

void SetMaterials(const Renderers& renderers, const std::vector<MaterialPtr>& materials)
{
    for (size_t i = 0; i < renderers.size(); ++i)
        renderers[i]->material = EntryOrLast(materials, i);
}

std::vector<Color> GetMaterialsColor(const Renderers& renderers)
{
    std::vector<Color> colors;
    for (const MaterialPtr& material : GetMaterials(renderers))
        colors.push_back(material ? material->color : NoColor);
    return colors;
}

void SetMaterialColors(const Renderers& renderers, const std::vector<Color>& materials)
{
    for (size_t i = 0; i < renderers.size(); ++i)
        if (renderers[i]->material)
            renderers[i]->OwnMaterial().color = EntryOrLast(materials, i);
}

// Blends from the saved colours rather than the current ones, so repeated calls do not add up: a
// component of 0.2 going to 1 is 0.6 at lerp 0.5, however often it is set. The saved list needs an
// entry for each renderer that is tinted, or at() throws.
void SetColorLerp(const Renderers& renderers, Color color, const std::vector<Color>& renderersColors, float lerp,
                  std::string_view ignoreTag)
{
    const float t = Clamp01(lerp);
    for (size_t i = 0; i < renderers.size(); ++i)
        if (renderers[i] && renderers[i]->node->tag != ignoreTag && !IsNoColor(renderersColors.at(i)))
            renderers[i]->OwnMaterial().color = Lerp(renderersColors[i], color, t);
}

MaterialPtr GetSameMaterial(const MeshRenderer& render, const Material& sameMaterial)
{
    if (render.material && Materials::IsSame(*render.material, sameMaterial))
        return render.material;
    Log::Error("No Material was Found");
    return nullptr;
}

// The result can be shorter than the list of renderers, so its indexes do not match theirs. Each
// renderer without a match also logs an error.
std::vector<MaterialPtr> GetSameMaterials(const Renderers& renderers, const Material& sameMaterial)
{
    std::vector<MaterialPtr> found;
    for (const Ref<MeshRenderer>& renderer : renderers)
        if (const MaterialPtr material = GetSameMaterial(*renderer, sameMaterial))
            found.push_back(material);
    return found;
}

}
