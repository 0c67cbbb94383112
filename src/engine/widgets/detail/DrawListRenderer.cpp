/*
 * Draws the batches of a draw list with OpenGL. Both entry points call Upload to bind the buffers
 * and fill in the vertices once, then Draw for each batch, which compiles its program at first
 * use, binds its picture or glyphs and sends its indices. On screen the batches keep the order of
 * the list, since later ones cover earlier ones; in the world they go brush by brush. The glyph
 * texture follows GlyphAtlas through the rows that BindGlyphs uploads.
 */
#include "engine/widgets/detail/DrawListRenderer.h"

#include "engine/render/detail/Gl.h"
#include "engine/widgets/detail/GlyphAtlas.h"
#include "engine/widgets/detail/PictureSheets.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine::detail
{

namespace
{

constexpr std::string_view VertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aPoint;
layout(location = 2) in vec4 aShape;
layout(location = 3) in float aSoftness;
layout(location = 4) in vec4 aColor;
uniform mat4 uProjection;
out highp vec4 vPoint;
flat out highp vec4 vShape;
flat out float vSoftness;
out vec4 vColor;
void main()
{
    gl_Position = uProjection * vec4(aPosition, 1.0);
    vPoint = aPoint;
    vShape = aShape;
    vSoftness = aSoftness;
    vColor = aColor;
})";

// For boxes, outside is the signed distance to the edge, negative within. With half size (50, 20)
// and radius 5, the point (40, 0) gives -10; a rim of 4 turns that into 6, so the middle stays
// empty. The glyph ramp is about a screen pixel wide, but at most twice the edge value, so that a
// field of 0 paints nothing even in tiny text. In the world, almost clear pixels are discarded, or
// they would record their depth.
constexpr std::string_view FragmentSource = R"(
precision highp float;
uniform sampler2D uTexture;
in highp vec4 vPoint;
flat in highp vec4 vShape;
flat in float vSoftness;
in vec4 vColor;
out vec4 oColor;
float PerPixel(vec2 point)
{
    vec2 x = dFdx(point), y = dFdy(point);
    return sqrt(0.5 * (dot(x, x) + dot(y, y)));
}
void main()
{
#ifdef GLYPH
    float field = texture(uTexture, vPoint.zw / GLYPH_SHEET).r;
    float ramp = min(PerPixel(vPoint.zw) / (2.0 * GLYPH_REACH), 2.0 * vShape.x);
    oColor = vColor * clamp((field - vShape.x) / ramp + 0.5, 0.0, 1.0);
#else
    vec2 beyond = abs(vPoint.xy) - vShape.xy + vShape.z;
    float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - vShape.z;
    outside = max(outside, -outside - vShape.w);
    float ramp = max(PerPixel(vPoint.xy) * 1.3, vSoftness);
    oColor = vColor * smoothstep(0.0, 1.0, 0.5 - outside / ramp);
#ifdef PICTURE
    oColor *= texture(uTexture, vPoint.zw, -0.4);
#endif
#ifdef WORLD
    if (oColor.a < 0.04)
        discard;
#endif
#endif
})";

}

DrawListRenderer::DrawListRenderer() : _glyphs(gl::Name::Kind::Texture)
{
    _buffers.Bind();
    gl::Attribute(0, 3, GL_FLOAT, sizeof(PaintVertex), offsetof(PaintVertex, position));
    // Four floats from local on take in uv as well, so the two must stay next to each other in
    // PaintVertex.
    gl::Attribute(1, 4, GL_FLOAT, sizeof(PaintVertex), offsetof(PaintVertex, local));
    gl::Attribute(2, 4, GL_FLOAT, sizeof(PaintVertex), offsetof(PaintVertex, shape));
    gl::Attribute(3, 1, GL_FLOAT, sizeof(PaintVertex), offsetof(PaintVertex, softness));
    gl::Attribute(4, 4, GL_FLOAT, sizeof(PaintVertex), offsetof(PaintVertex, color));
    glBindVertexArray(0);

    glBindTexture(GL_TEXTURE_2D, _glyphs);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, GlyphAtlas::Side, GlyphAtlas::Side);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // The new texture has no pixels yet, while the atlas may already have handed out its changes,
    // so all rows are due again.
    GlyphAtlas::Instance().MarkAllChanged();
}

void DrawListRenderer::DrawOnScreen(const DrawList& list, PictureSheets& sheets, Vec2 size)
{
    Upload(list);
    // Canvas units count from the middle of the screen: at size 800 by 600 the point (400, 300)
    // lands on (1, 1), the top right corner.
    for (const DrawList::Batch& batch : list.Batches())
        Draw(batch, sheets, false, glm::scale(Mat4(1), Vec3(2.0f / size, 1)));
    glBindVertexArray(0);
}

void DrawListRenderer::DrawInWorld(const DrawList& list, PictureSheets& sheets, const Mat4& viewProjection)
{
    Upload(list);
    // Shapes and pictures record their depth, so that they hide the text of canvases behind them.
    for (const Brush brush : {Brush::Shape, Brush::Picture, Brush::Glyph})
    {
        // Glyphs come last and only test depth, so their soft edges hide nothing. Depth writing is
        // still off on return.
        glDepthMask(brush != Brush::Glyph);
        for (const DrawList::Batch& batch : list.Batches())
            if (batch.brush == brush)
                Draw(batch, sheets, true, viewProjection);
    }
    glBindVertexArray(0);
}

void DrawListRenderer::Upload(const DrawList& list)
{
    _buffers.Bind();
    gl::Fill(GL_ARRAY_BUFFER, _buffers.vertices, list.Vertices());
}

void DrawListRenderer::BindGlyphs()
{
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _glyphs);
    GlyphAtlas& atlas = GlyphAtlas::Instance();
    const auto [first, end] = atlas.TakeChangedRows();
    // With no changes the atlas returns Side and 0, so first is not below end.
    if (first >= end)
        return;
    ++gl::Stats().texturesUploaded;
    gl::Stats().texelsUploaded += GlyphAtlas::Side * (end - first);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, GlyphAtlas::Side, end - first, GL_RED, GL_UNSIGNED_BYTE,
                    atlas.Row(first));
}

void DrawListRenderer::Draw(const DrawList::Batch& batch, PictureSheets& sheets, bool inWorld, const Mat4& projection)
{
    // Indexed by the value of Brush, as is the list of names below, so the order of the
    // enumerators matters to both.
    Program& program = _programs[inWorld][int(batch.brush)];
    if (!program.name)
    {
        constexpr const char* brushes[] = {"SHAPE", "PICTURE", "GLYPH"};
        // The added .0 makes the numbers floats, as the shader language does not mix integers into
        // float arithmetic.
        const std::string defines =
            fmt::format("#define {}\n#define {}\n#define GLYPH_SHEET {}.0\n#define GLYPH_REACH {}.0\n",
                        brushes[int(batch.brush)], inWorld ? "WORLD" : "SCREEN", GlyphAtlas::Side, GlyphAtlas::Reach);
        program.name = gl::CompileProgram(VertexSource, FragmentSource, defines);
        program.projection = glGetUniformLocation(program.name, "uProjection");
    }
    glUseProgram(program.name);
    glUniformMatrix4fv(program.projection, 1, GL_FALSE, &projection[0][0]);

    if (batch.brush == Brush::Glyph)
        BindGlyphs();
    else if (batch.texture)
        gl::Bind(*batch.texture);
    else if (batch.sheet >= 0)
        sheets.Bind(batch.sheet);

    const std::span indices(batch.indices);
    // The element buffer belongs to the bound vertex array, so Upload must have run before. The
    // indices count from the start of the whole list's vertices, which therefore serve all
    // batches.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_INT, nullptr);
    gl::CountDraw(indices.size() / 3);
}

}
