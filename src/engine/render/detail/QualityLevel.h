#pragma once

#include "engine/render/Graphics.h"

namespace engine::detail
{

struct QualityLevel
{
    /// The scene is drawn no taller than this and stretched; widgets always get the whole window.
    int tallestPicture;
    int samples;
    bool sunShadows;
    /// An object takes its far mesh once it is this many of its own radii away.
    float farRadii;
    /// Nearer objects take theirs too, the farthest first, while the meshes in view have more triangles than this.
    std::size_t triangleBudget;
    /// Objects of a smaller radius than this on the screen, in pixels, are left out.
    float smallestPixels;

    static QualityLevel Current()
    {
        constexpr QualityLevel Levels[Graphics::QualityLevels] = {
            {720, 0, false, 36, 85'000, 2.5f}, {1080, 4, false, 40, 130'000, 1.5f}, {2160, 4, true, 40, 170'000, 1}};
        return Levels[Graphics::Quality()];
    }
};

}
