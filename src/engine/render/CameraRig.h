#pragma once

#include "engine/render/detail/Listed.h"

namespace engine
{

/// A point of view that game code moves about; a CameraRig shows it.
class VirtualCamera final : public detail::Listed<VirtualCamera>
{
public:
    float fieldOfView = 60;
    int priority = 0;
};

/// After each frame's late hooks, puts its node at the running VirtualCamera of the highest priority and hands the
/// lens to the first Camera on or below the node. A camera on a child can so be shaken without fighting the rig.
class CameraRig final : public Behaviour
{
private:
    void OnEnable() override;
    void Follow();
};

}
