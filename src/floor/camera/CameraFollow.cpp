#include "floor/camera/CameraFollow.h"

static Quat Nlerp(Quat from, Quat to, float t)
{
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

void CameraFollow::SetTarget(Ref<Node> target)
{
    CameraFollow& self = Instance();
    self._smoothTransitionTarget.Stop();
    self._smoothTransitionTarget = self.Follow(target ? target : self.defaultPositionCamera);
}

// It moves at the end of each frame, when the body and the head have, so that the view never lags behind.
Routine CameraFollow::Follow(Ref<Node> target)
{
    const Vec3 startPosition = node->Position();
    const Quat startRotation = node->Rotation();
    for (float t = 0; t < 1 || target != defaultPositionCamera;)
    {
        co_await EndOfFrame();
        t = Clamp01(t + Time::Delta() * Speed);
        node->SetPose(Lerp(startPosition, target->Position(), t), Nlerp(startRotation, target->Rotation(), t));
    }
}
