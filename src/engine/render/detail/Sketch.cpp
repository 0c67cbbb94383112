/*
 * Collects shapes as small grids of corners in two shared lists, which Draw uploads, draws with
 * one shader and empties. Every shape pushes its corners row by row and then calls JoinGrid, which
 * counts back from the end of the list, so nothing may be pushed in between. The shader multiplies
 * colour by alpha, so the caller must have set blending to match.
 */
#include "engine/render/detail/Sketch.h"

#include "engine/render/detail/Gl.h"

namespace engine::detail
{

namespace
{

constexpr std::string_view VertexShader = R"(
uniform mat4 viewProjection;
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 shape;
layout(location = 2) in vec4 color;
out vec3 vShape;
out vec4 vColor;
void main()
{
    vShape = shape;
    vColor = vec4(color.rgb * color.a, color.a);
    gl_Position = viewProjection * vec4(position, 1);
})";

// Halfway to the edge, hardness 1 gives 0.75, squared to about 0.56. Hardness 4 gives 3, clamped
// to 1, so the fade is squeezed towards the rim.
constexpr std::string_view FragmentShader = R"(
in vec3 vShape;
in vec4 vColor;
out vec4 result;
void main()
{
    float cover = clamp((1.0 - dot(vShape.xy, vShape.xy)) * vShape.z, 0.0, 1.0);
    result = vColor * (cover * cover);
})";

}

void Sketch::Disc(Vec3 center, Vec3 right, Vec3 up, Color color, float hardness)
{
    for (const float y : {-1.0f, 1.0f})
        for (const float x : {-1.0f, 1.0f})
            _corners.push_back({center + right * x + up * y, {x, y, hardness}, ToBytes(color)});
    JoinGrid(2);
}

void Sketch::Patch(const std::array<Vec3, 4>& corners, const std::array<Color, 4>& colors)
{
    // The corners come in order around the patch, while JoinGrid wants rows, so the last two
    // change places. A shape of (0, 0) covers fully, which leaves the edges hard.
    for (const int i : {0, 1, 3, 2})
        _corners.push_back({corners[i], {0, 0, 1}, ToBytes(colors[i])});
    JoinGrid(2);
}

void Sketch::Strip(Vec3 from, Vec3 to, Vec3 side, Color color, float hardness)
{
    // With y at zero the strip is soft only along its sides, and its ends are cut straight.
    for (const Vec3& end : {from, to})
        for (const float x : {-1.0f, 1.0f})
            _corners.push_back({end + side * x, {x, 0, hardness}, ToBytes(color)});
    JoinGrid(2);
}

void Sketch::Blot(Vec3 center, Vec3 right, Vec2 core, float blur, Color color)
{
    const Vec3 forward = glm::cross(right, Axis::Up);
    // Four lines each way: the outer ones fade to nothing and the inner ones have full colour.
    // With a core of 2 and a blur of 0.5 they lie at -2.5, -2, 2 and 2.5.
    constexpr float Side[] = {-1, -1, 1, 1}, Edge[] = {-1, 0, 0, 1};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
        {
            const Vec2 edge(Edge[column], Edge[row]);
            const Vec2 offset = Vec2(Side[column], Side[row]) * core + edge * blur;
            _corners.push_back({center + right * offset.x + forward * offset.y, {edge, 1}, ToBytes(color)});
        }
    JoinGrid(4);
}

// A side of 2 starting at corner 0 gives the triangles 0, 1, 2 and 1, 3, 2. A side of 4 gives nine
// cells, 54 indices.
void Sketch::JoinGrid(std::uint32_t side)
{
    const auto first = std::uint32_t(_corners.size()) - side * side;
    for (std::uint32_t row = 0; row + 1 < side; ++row)
        for (std::uint32_t column = 0; column + 1 < side; ++column)
        {
            const std::uint32_t at = first + row * side + column;
            _indices.insert(_indices.end(), {at, at + 1, at + side, at + 1, at + side + 1, at + side});
        }
}

void Sketch::Draw(const Mat4& viewProjection)
{
    if (_indices.empty())
        return;
    if (!_program)
        _program = gl::CompileProgram(VertexShader, FragmentShader);
    glUseProgram(_program);
    gl::SetUniform(_program, "viewProjection", viewProjection);
    if (_buffers.Bind())
    {
        gl::Attribute(0, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
        gl::Attribute(1, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, shape));
        gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Corner), offsetof(Corner, color));
    }
    gl::Fill(GL_ARRAY_BUFFER, _buffers.vertices, _corners);
    gl::Fill(GL_ELEMENT_ARRAY_BUFFER, _buffers.indices, _indices);
    glDrawElements(GL_TRIANGLES, GLsizei(_indices.size()), GL_UNSIGNED_INT, nullptr);
    gl::CountDraw(_indices.size() / 3);
    // Clearing keeps the vectors' memory, so later pictures of the same size need no new
    // allocation.
    _corners.clear();
    _indices.clear();
}

}
