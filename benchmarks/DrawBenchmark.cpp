/*
 * Measures the renderer's frame time on a wall of product models and relates it to the least work
 * that could draw the same triangles. The benchmark builds the scene, then copies the meshes of
 * all running renderers into one buffer, so the wall must be complete before the bare loop is
 * constructed. It then times a renderer frame and a bare frame in turn within each iteration, so
 * that drift in machine speed falls on both. Only the renderer's time is reported as the
 * benchmark's time; the bare time appears in the ratio alone.
 */
#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/platform/Display.h"
#include "engine/render/AddModel.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/detail/Gl.h"
#include "engine/scene/Application.h"

#include <benchmark/benchmark.h>

namespace
{

// StockWall reads this many files by index, so the products folder must hold at least 40 entries,
// or `at` throws once the wall reaches the gap.
constexpr std::size_t Kinds = 40;
constexpr int Columns = 60;

/// The yardstick: the same triangles, already in place in one buffer, drawn unlit by one call.
class BareLoop
{
public:
    // Takes a snapshot: world positions and the camera matrices are baked in here, so nodes or a
    // camera moved later change nothing in Draw. Needs a live GL context, since the members below
    // create GL objects before this body runs.
    explicit BareLoop(const Camera& camera)
    {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        for (const MeshRenderer* renderer : MeshRenderer::Running())
        {
            // Indices go first because the base is the number of vertices gathered before this
            // mesh. If the first mesh has 24 vertices, index 0 of the second becomes 24; adding
            // the vertices first would shift it too far.
            for (const std::uint32_t index : renderer->mesh->Indices())
                indices.push_back(std::uint32_t(vertices.size()) + index);
            for (const Vertex& vertex : renderer->mesh->Vertices())
                vertices.push_back({.position = renderer->node->ToWorld(vertex.position), .color = vertex.color});
        }
        triangles = int(indices.size() / 3);
        glUseProgram(_program);
        gl::SetUniform(_program, "viewProjection", camera.Projection() * camera.View());
        // The vertex array must be bound before the buffers are set up, because it records the
        // element buffer binding and the attribute pointers that Draw relies on later.
        glBindVertexArray(_layout);
        gl::Fill(GL_ARRAY_BUFFER, _vertices, vertices, GL_STATIC_DRAW);
        gl::Fill(GL_ELEMENT_ARRAY_BUFFER, _indices, indices, GL_STATIC_DRAW);
        gl::Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
        gl::Attribute(1, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    }

    void Draw() const
    {
        // All the state this draw depends on is set again each time, since the renderer draws in
        // between and may leave other values behind.
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        // glClear obeys the depth mask, so with writes off the old depth would survive the clear
        // and hide the new triangles.
        glDepthMask(true);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glUseProgram(_program);
        glBindVertexArray(_layout);
        glDrawElements(GL_TRIANGLES, triangles * 3, GL_UNSIGNED_INT, nullptr);
    }

    int triangles = 0;

private:
    gl::Name _program = gl::CompileProgram(
        "uniform mat4 viewProjection; layout(location = 0) in vec4 position; layout(location = 1) in vec4 color;"
        "out vec4 shade; void main() { shade = color; gl_Position = viewProjection * position; }",
        "in vec4 shade; out vec4 result; void main() { result = shade; }");
    gl::Name _layout{gl::Name::Kind::VertexArray};
    gl::Name _vertices{gl::Name::Kind::Buffer};
    gl::Name _indices{gl::Name::Kind::Buffer};
};

/// A wall of products that fills the view. They have no far versions here, so both loops draw the same.
void StockWall(int count)
{
    std::vector<std::string> kinds;
    for (const auto& file : std::filesystem::directory_iterator(Files::Asset("models/products")))
        kinds.push_back(file.path());
    // Directory order is unspecified; sorting puts the same model in the same cell on every run.
    std::ranges::sort(kinds);
    for (int i = 0; i < count; ++i)
    {
        // Integer division centres the grid on the view axis. With 2000 products, i = 61 gives the
        // cell (1 - 30, 1 - 16) = (-29, -15), placed at x = -7.25, y = -3.75.
        const Vec2 cell(i % Columns - Columns / 2, i / Columns - count / Columns / 2);
        Node& product = NewNode("Product").SetPose({cell * 0.25f, 8}, Euler(0, 180, 0));
        AddModel(product, kinds.at(i % Kinds), {.colliders = false}).Require<MeshRenderer>().farMesh = nullptr;
    }
}

/// Times the renderer. The counter `timesBare` compares it with the bare loop, frame by frame in turn.
void Draw(benchmark::State& state)
{
    Application application({.dataFolder = std::filesystem::temp_directory_path()});
    Display display({.offscreen = true});
    display.Connect();
    Graphics::SetQuality(0);
    Camera& camera = NewNode("Camera").Add<Camera>();
    camera.background = Colors::White;
    StockWall(int(state.range(0)));

    // Declared after the application and the display, so its GL objects are destroyed before
    // either of them.
    const BareLoop bare(camera);
    const DrawStats stats = display.Draw();
    // A ratio is meaningful only for equal work, so anything the renderer leaves out or simplifies
    // ends the run here instead of skewing the result.
    if (stats.triangles != bare.triangles)
        return state.SkipWithError("The two loops draw different triangles");
    // One untimed frame of each loop keeps first-use costs out of the measurements.
    bare.Draw();
    display.Finish();

    // GL calls may only queue work, so Finish belongs inside the timed span; otherwise a draw's
    // cost could spill into the next measurement.
    const auto secondsOf = [&](auto draw) {
        const auto start = std::chrono::steady_clock::now();
        draw();
        display.Finish();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    double ours = 0, theirs = 0;
    for (auto _ : state)
    {
        const double seconds = secondsOf([&] { display.Draw(); });
        state.SetIterationTime(seconds);
        ours += seconds;
        theirs += secondsOf([&] { bare.Draw(); });
    }
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    // A ratio of totals, not a mean of ratios: 0.6 s against 0.4 s gives 1.5.
    state.counters["timesBare"] = ours / theirs;
}

}

// UseManualTime makes the library use the value from SetIterationTime; otherwise the bare frame
// would count too.
BENCHMARK(Draw)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond);
