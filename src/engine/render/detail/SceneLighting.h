#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/detail/MeshShader.h"

namespace engine
{
class Camera;
}

namespace engine::detail
{

/// The lights, rooms and atmosphere of the loaded scenes, as one camera meets them.
class SceneLighting
{
public:
    explicit SceneLighting(const Camera& camera);

    /// The MeshShader features that the lamps and the fog ask of a mesh in this box.
    unsigned FeaturesFor(const Bounds& box) const;
    bool IsIndoors(Vec3 point) const;

    PassUniforms uniforms;
    SkyColors sky;
    float skyRotation = 0;
    Color sunColor;

private:
    void ReadDaylight();
    void ReadLamps();
    void ReadRooms();
};

}
