#pragma once

namespace engine::detail
{

class SceneLighting;
class Sketch;

/// The dome, stars, sun and clouds, on a sphere of radius 1 around the origin.
void SketchSky(Sketch& sketch, const SceneLighting& lighting);

}
