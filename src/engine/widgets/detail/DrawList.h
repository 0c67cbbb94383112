#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

#include <optional>

namespace engine::detail
{

/// Each has a program of its own, since a software renderer pays for every branch of a shared one.
enum class Brush
{
    Shape,
    Picture,
    Glyph
};

struct PaintVertex
{
    Vec3 position;
    /// From the middle of the box.
    Vec2 local;
    Vec2 uv;
    /// Boxes: half size, corner radius and rim width. Glyphs: x is the field's value at the edge.
    Vec4 shape;
    float softness = 0;
    /// Premultiplied.
    Vec4 color;
};

/// Keeps the points p of a box with dot(p, normal) <= distance, p being measured from its middle.
struct Cut
{
    Vec2 normal;
    float distance = 0;
};

/// A rounded rectangle.
struct Box
{
    Rect rect;
    float radius = 0;
    Color top;
    Color bottom = top;
    /// Above 0, only a rim this wide is painted.
    float rim = 0;
    /// The width over which the edge fades.
    float softness = 0;
    /// Above 0, whatever lies deeper inside than this is hidden and need not be painted.
    float visibleDepth = 0;
    TexturePtr texture;
    std::span<const Cut> cuts;
};

struct GlyphQuad
{
    Rect rect;
    Rect texels;
    std::optional<Color> color;
};

class PictureSheets;

/// The triangles of one pass, gathered into as few batches as their overlaps allow.
class DrawList
{
public:
    struct Batch
    {
        Brush brush = Brush::Shape;
        /// A picture is either a texture of its own or a cell of a sheet.
        TexturePtr texture;
        int sheet = -1;
        std::vector<std::uint32_t> indices;
        std::vector<Rect> covered;
    };

    /// How what is added next is placed and faded.
    struct Pen
    {
        Mat4 matrix{1};
        float alpha = 1;
        /// How much of their colour things lose, in 0..1.
        float grey = 0;
        std::optional<Rect> clip;
        /// In the world: how many things of its canvas lie under it.
        int layer = 0;
    } pen;

    explicit DrawList(PictureSheets& sheets) : _sheets(sheets) {}

    /// Empties the list. With an eye it is for the world, where the depth buffer settles overlaps.
    void Begin(std::optional<Vec3> eye);
    void Add(const Box& box);
    /// `growth` thickens the glyphs, in ems.
    void Add(std::span<const GlyphQuad> glyphs, Color color, float growth);

    std::span<const PaintVertex> Vertices() const { return _vertices; }
    std::span<const Batch> Batches() const { return std::span(_batches).first(_batchCount); }

private:
    struct Polygon;

    Vec3 Place(Vec2 point) const;
    /// Null when all of `rect` is clipped away.
    Batch* BatchFor(Rect rect, Brush brush, const TexturePtr& texture = nullptr, int sheet = -1);
    void Emit(Polygon& polygon, Batch& batch);

    PictureSheets& _sheets;
    std::optional<Vec3> _eye;
    std::vector<PaintVertex> _vertices;
    std::vector<Batch> _batches;
    size_t _batchCount = 0;
};

}
