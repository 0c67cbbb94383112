/*
 * Watches one foot at a time and measures its height above the node. Once that foot is low enough,
 * the watch passes to the other one. Landing after time in the air is handled apart from this, by
 * the change of the "Grounded" flag.
 */
#include "developer/small_behaviours/Footsteps.h"

#include "app/audio/AudioController.h"

/// Metres a second; up to here a character is silent.
static constexpr float QuietSpeed = 1.6f;

void Footsteps::OnCreate()
{
    anim = node->Require<Animator>();
    lFoot = anim->Bone("LeftFoot");
    rFoot = anim->Bone("RightFoot");
    _lastPosition = node->Position();
}

void Footsteps::OnUpdate()
{
    // The exchange yields last frame's value, so this holds just in the frame of landing.
    if (!std::exchange(grounded, anim->GetBool("Grounded")) && grounded)
        PlayFootStep();

    const Vec3 position = node->Position();
    const float travelled = glm::distance(std::exchange(_lastPosition, position), position);
    // The speed limit becomes a distance for this frame: at 0.02 seconds it is 0.032 metres.
    if (!grounded || travelled <= QuietSpeed * Time::Delta())
        return;

    const float dist = (step == Foot::LEFT ? lFoot : rFoot)->Position().y - position.y;
    oldDist = std::exchange(maxDist, std::max(maxDist, dist));
    if (dist > Threshold())
        return;
    PlayFootStep();
    step = step == Foot::LEFT ? Foot::RIGHT : Foot::LEFT;
}

float Footsteps::Threshold() const
{
    if (anim->GetBool("Aim"))
        return 0.11f;
    if (anim->GetBool("Cover"))
        return anim->GetFloat("Crouch") < 0.5f ? 0.17f : 0.11f;
    return 0.15f;
}

void Footsteps::PlayFootStep()
{
    // When this frame has raised the peak, oldDist is the smaller and no clip plays.
    if (oldDist < maxDist || stepClips.empty())
        return;
    oldDist = maxDist = 0;

    // Any clip but the last, unless there is no other.
    const int count = int(stepClips.size());
    // With 4 clips, index 2 and a draw of 3, the next is 5 % 4 = 1. The draw stays below the
    // count, so it cannot come full circle.
    index = (index + Random::Below(1, count)) % count;
    AudioController::CreateSoundBuilder()
        .WithVolume(0.2f)
        .WithPosition(node->Position())
        .Play(stepClips[index], SoundConfiguration::Effect3D);
}
