/*
 * Copies the pose and field of view of one running VirtualCamera to the rig in the Cameras phase,
 * and leaves both as they were when none is running.
 */
#include "engine/render/CameraRig.h"

#include "engine/render/Camera.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"

namespace engine
{

void CameraRig::OnEnable()
{
    Frame::On(Phase::Cameras).Subscribe(WhileEnabled(), [this] { Follow(); });
}

void CameraRig::Follow()
{
    const std::vector<VirtualCamera*>& views = VirtualCamera::Running();
    if (views.empty())
        return;
    // max_element keeps the first of equals, so walking backwards favours the last one listed.
    const VirtualCamera& live = **std::ranges::max_element(views.rbegin(), views.rend(), {}, &VirtualCamera::priority);
    node->MoveTo(*live.node);
    if (const Ref<Camera> camera = node->GetInTree<Camera>())
        camera->fieldOfView = live.fieldOfView;
}

}
