/*
 * Keeps named clips, each with a function that shows it at a given time, and runs at most one of
 * them in the animation phase. Clips from model files and clips made in code share one list, and
 * the frame subscription lasts only while a clip plays. The playing clip is held by pointer, which
 * stays valid as clips are added because a deque does not move its elements when it grows at the
 * end.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/detail/Rig.h"
#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/scene/Frame.h"

#include <fmt/format.h>

namespace engine
{

ClipPlayer& ClipPlayer::AddClipsOf(std::string_view modelPath)
{
    const ModelPtr model = Model::Load(modelPath);
    for (const AnimationClip& clip : model->clips)
    {
        detail::Rig rig;
        const auto bound = rig.Bind(clip, *node);
        // The function captures the model too, since the bound clip only points into it.
        AddClip({clip.name, clip.length, [model, rig, bound](float time) { rig.Apply(bound, time); }});
    }
    return *this;
}

ClipPlayer& ClipPlayer::AddClip(Clip clip)
{
    _clips.push_back(std::move(clip));
    return *this;
}

ClipPlayer::Clip& ClipPlayer::operator[](std::string_view name)
{
    const auto found = std::ranges::find(_clips, name, &Clip::name);
    if (found == _clips.end())
        throw InvalidOperation(fmt::format("{0} has no clip \"{1}\"", DebugName(), name));
    return *found;
}

void ClipPlayer::Play(std::string_view name)
{
    Clip& clip = (*this)[name];
    // Playing the current clip again lets it run on instead of restarting it.
    if (&clip == _playing)
        return;
    Stop();
    _playing = &clip;
    Frame::On(Phase::Animation).Subscribe(_whilePlaying, [this] { Animate(); });
}

void ClipPlayer::PlayFrom(std::string_view name, float time, float speed)
{
    Play(name);
    _playing->time = time;
    _playing->speed = speed;
}

void ClipPlayer::Stop()
{
    if (_playing)
        _playing->time = 0;
    _playing = nullptr;
    _whilePlaying.Clear();
}

void ClipPlayer::Animate()
{
    Clip& clip = *_playing;
    clip.time += Time::Delta() * clip.speed;
    if (clip.loops && clip.length > 0)
        clip.time = Repeat(clip.time, clip.length);

    // Taken before Stop, which sets the time back to 0. A clip of length 2 that reaches 2.02 must
    // still show its end at 2, not its start.
    const float shown = std::clamp(clip.time, 0.0f, clip.length);
    if (!clip.loops && (clip.speed < 0 ? clip.time <= 0 : clip.time >= clip.length))
        Stop();
    clip.show(shown);
}

}
