#pragma once

#include "engine/render/Material.h"
#include "engine/render/detail/Listed.h"

namespace engine
{

/// The colours of a sky. Stars come out as it darkens.
struct SkyColors
{
    Color zenith = Color::Hex(0x3D9BE9);
    Color horizon = Color::Hex(0xCDEBFA);
    Color clouds = Colors::White;

    static SkyColors Morning() { return {Color::Hex(0x5BA8E8), Color::Hex(0xFDEBD0), Color::Hex(0xFFF8EE)}; }
    static SkyColors Day() { return {}; }
    static SkyColors Sunset() { return {Color::Hex(0x5A6FC4), Color::Hex(0xFFB37A), Color::Hex(0xFFD2BC)}; }
    static SkyColors Night() { return {Color::Hex(0x0D1538), Color::Hex(0x35437A), Color::Hex(0x46538A)}; }

    /// The form in which a sky material takes them, as its texture.
    TexturePtr ToTexture() const;
};

/// The sky, ambient light and fog of a scene. Without one, a scene has a clear day.
class Atmosphere final : public detail::Listed<Atmosphere>
{
public:
    /// The one that was enabled last; empty when none is running.
    static Ref<Atmosphere> Current();

    /// Its `rotation` turns the clouds and stars, its `exposure` dims the sky towards night, and its `texture`,
    /// made by SkyColors::ToTexture, is the colours that the sky drifts to over a few seconds.
    MaterialPtr sky = Material::Create({.name = "Sky"});
    /// White at intensity 1 is daylight. It also takes on some of the sun's colour.
    Color ambientColor;
    float ambientIntensity = 1;
    /// Fades what lies between the two distances into the colour of the horizon.
    bool fog = true;
    float fogStart = 45;
    float fogEnd = 190;

    /// What the sky looks like now, exposure included.
    SkyColors ShownSky() const;

private:
    void OnLateUpdate() override;

    SkyColors _colors;
    bool _hasColors = false;
};

}
