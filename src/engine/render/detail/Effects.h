#pragma once

#include "engine/render/Painter.h"

namespace engine
{
class MeshRenderer;
}

/// Turns the scene's lesser visuals into shapes of a Sketch.
namespace engine::detail
{

class SceneLighting;
class Sketch;

void SketchContactShadow(Sketch& sketch, const MeshRenderer& renderer);
void SketchLines(Sketch& sketch, const WorldView& view);
void SketchParticles(Sketch& sketch, const WorldView& view, const SceneLighting& lighting);
void SketchGizmos(Sketch& sketch, const WorldView& view);

}
