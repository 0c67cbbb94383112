#pragma once

#include "engine/render/Graphics.h"

#include <limits>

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
    /// The most triangles in a frame, widgets included. What the far meshes cannot bring below it is left out: of
    /// what is drawn by its far mesh, the smallest on the screen first.
    std::size_t frameTriangles;

    static QualityLevel Current()
    {
        // Software GL draws about 100,000 plain triangles in the time of a frame at 1280x720; ours are lit and
        // sorted, and the lowest level keeps room for that.
        constexpr std::size_t Unlimited = std::numeric_limits<std::size_t>::max();
        constexpr QualityLevel Levels[Graphics::QualityLevels] = {{720, 0, false, 36, 85'000, 2.5f, 94'000},
                                                                  {1080, 4, false, 40, 130'000, 1.5f, Unlimited},
                                                                  {2160, 4, true, 40, 170'000, 1, Unlimited}};
        return Levels[Graphics::Quality()];
    }
};

}
