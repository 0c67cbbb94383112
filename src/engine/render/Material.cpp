/*
 * Maps shader property names to the fields of Material. Each method accepts the few names that fit
 * its type, and Require throws on others before anything has been changed.
 */
#include "engine/render/Material.h"

#include "engine/core/Error.h"

#include <fmt/format.h>

namespace engine
{

namespace
{

void Require(std::string_view property, std::string_view known)
{
    if (property != known)
        throw InvalidOperation(fmt::format("Materials have no such property: {}", property));
}

// Returns a pointer to the member, so that SetFloat and GetFloat share one list of names.
float Material::* FloatNamed(std::string_view property)
{
    if (property == "_Rotation")
        return &Material::rotation;
    Require(property, "_Exposure");
    return &Material::exposure;
}

}

void Material::SetColor(std::string_view property, Color value)
{
    if (property == "_Color")
    {
        color = value;
        return;
    }
    // Sets the colour alone: `emissive` stays as it is, so a material that does not glow yet also
    // needs SetKeyword("_EMISSION", true).
    Require(property, "_EmissionColor");
    emission = value;
}

void Material::SetFloat(std::string_view property, float value)
{
    this->*FloatNamed(property) = value;
}

float Material::GetFloat(std::string_view property) const
{
    return this->*FloatNamed(property);
}

void Material::SetTexture(std::string_view property, TexturePtr value)
{
    Require(property, "_MainTex");
    texture = std::move(value);
}

void Material::SetTextureOffset(std::string_view property, Vec2 value)
{
    Require(property, "_MainTex");
    textureOffset = value;
}

void Material::SetKeyword(std::string_view keyword, bool enabled)
{
    Require(keyword, "_EMISSION");
    emissive = enabled;
}

}
