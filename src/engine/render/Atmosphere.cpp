/*
 * Lets the colours of a sky drift towards those in its material's texture on each late update, and
 * darkens them by the exposure when asked for the shown sky.
 */
#include "engine/render/Atmosphere.h"

#include "engine/core/Time.h"

namespace engine
{

namespace
{

constexpr float DriftPerSecond = 0.4f;

SkyColors Blend(const SkyColors& from, const SkyColors& to, float t)
{
    return {Lerp(from.zenith, to.zenith, t), Lerp(from.horizon, to.horizon, t), Lerp(from.clouds, to.clouds, t)};
}

SkyColors ColorsOf(const Texture& texture)
{
    // Reads the rows as ToTexture writes them: with a height of 3, rows 0, 1 and 2.
    return {texture.Pixel(0, 0), texture.Pixel(0, texture.Height() / 2), texture.Pixel(0, texture.Height() - 1)};
}

}

TexturePtr SkyColors::ToTexture() const
{
    TexturePtr texture = Texture::Create(1, 3);
    texture->SetPixel(0, 0, zenith);
    texture->SetPixel(0, 1, horizon);
    texture->SetPixel(0, 2, clouds);
    return texture;
}

Ref<Atmosphere> Atmosphere::Current()
{
    return Running().empty() ? nullptr : Running().back();
}

SkyColors Atmosphere::ShownSky() const
{
    // Exposure 0.2 gives night, 1 the full colours, and 0.6 the middle.
    return Blend(SkyColors::Night(), _colors, InverseLerp(0.2f, 1, sky->exposure));
}

void Atmosphere::OnLateUpdate()
{
    if (!sky->texture)
        return;
    // The first texture is taken over at once. Later a frame of 0.1 s closes 4% of the remaining
    // gap.
    _colors = Blend(_colors, ColorsOf(*sky->texture), _hasColors ? Time::Delta() * DriftPerSecond : 1);
    _hasColors = true;
}

}
