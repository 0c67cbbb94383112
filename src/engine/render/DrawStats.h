#pragma once

namespace engine
{

/// What one frame sent to the graphics device, shadows and widgets included, and the one-off work done on the way.
struct DrawStats
{
    int drawCalls = 0;
    int triangles = 0;
    /// Scene passes: the screen's cameras, cameras that draw into textures, and the sun's shadow map.
    int passes = 0;
    int shadowPasses = 0;
    int programsCompiled = 0;
    /// Whole pictures, sheets of widget pictures and rows of the glyph sheet alike.
    int texturesUploaded = 0;
    int texelsUploaded = 0;
    /// Meshes sent to the device for the first time.
    int meshesUploaded = 0;
    /// Vertices of small meshes merged into one this frame.
    int verticesMerged = 0;
    int glyphsRasterized = 0;
    int textsShaped = 0;
    /// Meshes in view that were not drawn, as the frame had its fill of triangles.
    int meshesLeftOut = 0;
};

}
