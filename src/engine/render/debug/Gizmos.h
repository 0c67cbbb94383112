#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

/// Developer aids drawn into the world. The console's command "Gizmos" shows and hides them.
namespace engine::Gizmos
{

/// Raised for each drawn frame while they are shown. Its handlers call Line and Sphere.
const Event<>& OnDraw();
void Line(Vec3 from, Vec3 to, Color color = Colors::White);
void Sphere(Vec3 center, float radius, Color color = Colors::White);

bool AreShown();
void SetShown(bool shown);
/// Whether the console's command "Select" has named this object.
bool IsSelected(std::string_view nodeName);
void Select(std::string nodeName);

struct Segment
{
    Vec3 from, to;
    Color color;
};

/// Raises OnDraw if they are shown, and answers with what was drawn.
const std::vector<Segment>& Collect();

}
