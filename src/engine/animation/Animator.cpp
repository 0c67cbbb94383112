/*
 * Poses the bones once per animation phase by stacking layers over the rest pose. Creation loads
 * the clips and binds them to one rig that the layers share; each frame then advances every layer,
 * lets it cover the pose built so far, and writes the result to the nodes. Flags and numbers share
 * one map of floats, which the layers read as they advance, while SetTrigger and Play start the
 * matching states at once.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/detail/PlayingLayer.h"
#include "engine/core/Time.h"
#include "engine/scene/Frame.h"

namespace engine
{

using detail::PlayingLayer;

struct Animator::Playback
{
    // The clips bound in the layers point into this model, so it must live as long as they do.
    ModelPtr clips;
    detail::Rig rig;
    std::vector<PlayingLayer> layers;
    std::vector<detail::BonePose> pose;
};

Animator::Animator(std::string clipsPath, std::vector<AnimatorLayer> layers)
    : _clipsPath(std::move(clipsPath)), _playback(std::make_unique<Playback>())
{
    for (AnimatorLayer& layer : layers)
        _playback->layers.emplace_back(std::move(layer));
}

// Defined here because Playback, which the unique_ptr deletes, is incomplete in the header.
Animator::~Animator() = default;

void Animator::OnCreate()
{
    _playback->clips = Model::Load(_clipsPath);
    for (PlayingLayer& layer : _playback->layers)
        layer.BindClips(*_playback->clips, _playback->rig, *node);
    // A second loop, because binding clips adds bones to the rig and a mask has one entry per
    // bone. A mask made in the first loop would lack the bones that later layers bring in.
    for (PlayingLayer& layer : _playback->layers)
        layer.BindMask(_playback->rig, *node);
}

void Animator::OnEnable()
{
    Frame::On(Phase::Animation).Subscribe(WhileEnabled(), [this] { Animate(); });
}

void Animator::Animate()
{
    // Starting from rest keeps the last frame's blend out of this one, and returns bones that no
    // layer covers to their rest pose.
    _playback->pose = _playback->rig.RestPose();
    for (PlayingLayer& layer : _playback->layers)
    {
        layer.Advance(*this, Time::Delta() * speed);
        layer.Cover(_playback->rig, _playback->pose);
    }
    _playback->rig.Apply(_playback->pose);
}

void Animator::SetFloat(std::string_view name, float value)
{
    if (const auto found = _parameters.find(name); found != _parameters.end())
        found->second = value;
    else
        _parameters.emplace(name, value);
}

float Animator::GetFloat(std::string_view name) const
{
    const auto found = _parameters.find(name);
    return found == _parameters.end() ? 0 : found->second;
}

void Animator::SetTrigger(std::string_view name)
{
    Start(&AnimatorState::onTrigger, name);
}

void Animator::Play(std::string_view stateName)
{
    Start(&AnimatorState::name, stateName);
}

void Animator::Start(std::string AnimatorState::* field, std::string_view value)
{
    // Matches may lie in several layers; within one layer the last match stays current.
    for (PlayingLayer& layer : _playback->layers)
        for (PlayingLayer::State& state : layer.states)
            if (state.settings.*field == value)
                layer.PlayOnce(state);
}

float Animator::LayerWeight(int layer) const
{
    return _playback->layers.at(layer).weight;
}

void Animator::SetLayerWeight(int layer, float weight)
{
    _playback->layers.at(layer).weight = weight;
}

std::string_view Animator::CurrentState(int layer) const
{
    const PlayingLayer::State* state = _playback->layers.at(layer).current;
    return state ? std::string_view(state->settings.name) : std::string_view();
}

float Animator::NormalizedTime(int layer) const
{
    const PlayingLayer::State* state = _playback->layers.at(layer).current;
    return state ? state->cycles : 0;
}

void Animator::SetNormalizedTime(float time, int layer)
{
    if (PlayingLayer::State* state = _playback->layers.at(layer).current)
        state->cycles = time;
}

Node& Animator::Bone(std::string_view name) const
{
    return node->Require(name);
}

}
