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
    /// Objects of a smaller radius than this on the screen, in pixels, are left out.
    float smallestPixels;

    static QualityLevel Current()
    {
        constexpr QualityLevel Levels[Graphics::QualityLevels] = {
            {720, 0, false, 20, 2.5f}, {1080, 4, false, 30, 1.5f}, {2160, 4, true, 36, 1}};
        return Levels[Graphics::Quality()];
    }
};

}
