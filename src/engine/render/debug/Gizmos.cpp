/*
 * Gathers debug lines for a frame and remembers whether they are shown and which object is
 * selected. Collect empties the list, raises OnDraw if shown, and returns what the handlers added
 * through Line and Sphere.
 */
#include "engine/render/debug/Gizmos.h"

#include "engine/core/RunLocal.h"

namespace engine::Gizmos
{

namespace
{

struct State
{
    Event<> onDraw;
    std::vector<Segment> segments;
    std::string selected;
    bool shown = false;
};

RunLocal<State> state;

}

const Event<>& OnDraw()
{
    return state->onDraw;
}

void Line(Vec3 from, Vec3 to, Color color)
{
    state->segments.push_back({from, to, color});
}

void Sphere(Vec3 center, float radius, Color color)
{
    // Eighteen lines to a circle, so 54 for the three circles of a sphere.
    constexpr float Step = 20;
    for (const auto& [axis, spoke] :
         {std::pair(Axis::Up, Axis::Right), std::pair(Axis::Right, Axis::Forward), std::pair(Axis::Forward, Axis::Up)})
        for (float angle = 0; angle < 360; angle += Step)
            Line(center + AngleAxis(angle, axis) * spoke * radius,
                 center + AngleAxis(angle + Step, axis) * spoke * radius, color);
}

bool AreShown()
{
    return state->shown;
}

void SetShown(bool shown)
{
    state->shown = shown;
}

bool IsSelected(std::string_view nodeName)
{
    // Nothing is selected at first, and without the first test a nameless object would match that.
    return !nodeName.empty() && state->selected == nodeName;
}

void Select(std::string nodeName)
{
    state->selected = std::move(nodeName);
}

const std::vector<Segment>& Collect()
{
    // Lines added outside OnDraw are lost here too.
    state->segments.clear();
    if (state->shown)
        state->onDraw();
    return state->segments;
}

}
