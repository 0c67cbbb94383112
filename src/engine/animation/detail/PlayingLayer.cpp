/*
 * Chooses which state of a layer shows, tracks how far each has faded, and mixes the outcome into
 * a pose. Clips are bound before the mask. Advance then smooths the speed, picks the current state
 * and moves weights and play positions, and Cover reads these to sample the clips and blend them
 * over the layers below. A state started by PlayOnce holds the layer for one full cycle, after
 * which the flags choose again.
 */
#include "engine/animation/detail/PlayingLayer.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"

namespace engine::detail
{

// The floor keeps divisions by the length finite. A clip that was not found counts as one second
// long, so a state without its clip still comes to an end.
static float LengthOf(const Rig::BoundClip& bound)
{
    return bound.clip ? std::max(bound.clip->length, 0.001f) : 1.0f;
}

PlayingLayer::PlayingLayer(AnimatorLayer layer)
    : weight(layer.weight), _maskBones(std::move(layer.bones)), _speedParameters(std::move(layer.speedParameters))
{
    for (AnimatorState& state : layer.states)
        states.push_back({.settings = std::move(state)});
}

void PlayingLayer::BindClips(const Model& model, Rig& rig, Node& root)
{
    const auto bind = [&](const std::string& name) {
        if (const AnimationClip* clip = model.FindClip(name))
            return rig.Bind(*clip, root);
        Log::Error("{0} has no clip \"{1}\"", model.path, name);
        return Rig::BoundClip();
    };
    for (State& state : states)
    {
        for (const AnimatorState::Gait& gait : state.settings.gaits)
            state.clips.push_back(bind(gait.clip));
        if (state.clips.empty())
            state.clips.push_back(bind(state.settings.clip.empty() ? state.settings.name : state.settings.clip));
    }
}

void PlayingLayer::BindMask(const Rig& rig, Node& root)
{
    _moves.assign(rig.RestPose().size(), _maskBones.empty());
    for (const std::string& name : _maskBones)
    {
        const Ref<Node> top = root.Find(name);
        if (!top)
        {
            Log::Error("{0} has no bone \"{1}\"", root.DebugName(), name);
            continue;
        }
        // Adds to what earlier names have marked, so several mask bones combine.
        for (std::size_t i = 0; i < _moves.size(); ++i)
            _moves[i] = _moves[i] || rig.Bone(i)->IsInside(*top);
    }
}

void PlayingLayer::PlayOnce(State& state)
{
    Enter(&state);
    // Enter resets only a state that has faded out fully, so a restart while it is still visible
    // needs this.
    state.seconds = state.cycles = 0;
    _playsOnce = true;
}

// The first state in list order whose flag is true wins, even over an earlier one without
// conditions. States with only a trigger are never picked here, and the result is null when
// nothing applies.
PlayingLayer::State* PlayingLayer::LoopingState(const Animator& parameters)
{
    State* fallback = nullptr;
    for (State& state : states)
    {
        const AnimatorState& settings = state.settings;
        if (!settings.whileFlag.empty() && parameters.GetBool(settings.whileFlag))
            return &state;
        if (!fallback && settings.whileFlag.empty() && settings.onTrigger.empty())
            fallback = &state;
    }
    return fallback;
}

void PlayingLayer::Enter(State* state)
{
    if (state == current)
        return;
    // Fading to no state uses the time of the state being left, which cannot be null here because
    // the two differ.
    _fadeSeconds = (state ? state : current)->settings.fadeSeconds;
    current = state;
    // A state that is still fading out keeps its place, so returning to it does not make it jump.
    if (state && state->weight == 0)
        state->seconds = state->cycles = 0;
}

void PlayingLayer::Advance(const Animator& parameters, float delta)
{
    constexpr float SpeedSmoothingSeconds = 0.06f;
    float squares = 0;
    for (const std::string& name : _speedParameters)
        squares += parameters.GetFloat(name) * parameters.GetFloat(name);
    // The speed is mixed from its own last value, so a single NaN or infinity would stay in it for
    // good.
    if (std::isfinite(squares))
        _speed = Lerp(_speed, std::sqrt(squares), delta / SpeedSmoothingSeconds);

    // Tested before this frame's time is added, so the end of the clip is shown once before the
    // next state takes over.
    if (_playsOnce && current->cycles >= 1)
        _playsOnce = false;
    if (!_playsOnce)
        Enter(LoopingState(parameters));

    // The first advance snaps to full weight, so that nothing fades in from an empty layer. A fade
    // of zero seconds also snaps, which avoids dividing by it.
    const bool fades = std::exchange(_hasAdvanced, true) && _fadeSeconds > 0;
    for (State& state : states)
    {
        state.weight = MoveTowards(state.weight, &state == current ? 1.0f : 0.0f, fades ? delta / _fadeSeconds : 1);
        if (state.weight == 0)
            continue;
        state.seconds += delta * state.settings.rate;
        state.cycles += delta * state.settings.rate * CyclesPerSecond(state);
    }
}

PlayingLayer::GaitBlend PlayingLayer::BlendOf(const State& state) const
{
    const auto& gaits = state.settings.gaits;
    if (gaits.size() < 2)
        return {0, 0, 0};
    // Needs gaits in rising order of speed. With gaits at 0, 2 and 6 and a speed of 3, the pair is
    // 2 and 6 and the share is 0.25.
    std::size_t faster = 1;
    while (faster + 1 < gaits.size() && gaits[faster].speed < _speed)
        ++faster;
    return {faster - 1, faster, InverseLerp(gaits[faster - 1].speed, gaits[faster].speed, _speed)};
}

float PlayingLayer::CyclesPerSecond(const State& state) const
{
    const auto& gaits = state.settings.gaits;
    if (gaits.size() < 2)
        return 1 / LengthOf(state.clips.front());
    const auto [slower, faster, share] = BlendOf(state);
    // The stride is the distance covered in one cycle. A gait of speed 2 lasting 1 second and one
    // of speed 6 lasting 0.5 have strides 2 and 3; at speed 3 the blend is 2.25, giving about 1.33
    // cycles per second. Standing still gives a stride of 0, hence the test below.
    const float stride = Lerp(gaits[slower].speed * LengthOf(state.clips[slower]),
                              gaits[faster].speed * LengthOf(state.clips[faster]), share);
    return stride > 0 ? _speed / stride : 0;
}

void PlayingLayer::AddClip(const Rig& rig, const State& state, std::size_t clip, float share)
{
    if (share <= 0)
        return;
    const float length = LengthOf(state.clips[clip]);
    // Cycles stop at speed 0, so a standing gait runs by the clock instead, or it would freeze.
    const bool stands = !state.settings.gaits.empty() && state.settings.gaits[clip].speed == 0;
    // Repeat would wrap a finished cycle to the first frame. States with a trigger go on holding
    // their end while they fade out, after _playsOnce has been cleared.
    const bool holdsEnd = !state.settings.onTrigger.empty() || (_playsOnce && &state == current);
    const float cycles = stands ? state.seconds / length : state.cycles;

    _sample = rig.RestPose();
    Rig::Sample(state.clips[clip], (holdsEnd ? cycles : Repeat(cycles, 1)) * length, _sample);
    for (std::size_t i = 0; i < _sum.size(); ++i)
        _sum[i].Add(_sample[i], share);
}

void PlayingLayer::Cover(const Rig& rig, std::vector<BonePose>& pose)
{
    float total = 0;
    for (const State& state : states)
        total += state.weight;
    // Weights of 0.6 and 0.2 cover 0.8 and leave 0.2 of the pose below. Weights of 0.9 and 0.6
    // cover all of it, in parts of 0.6 and 0.4.
    const float cover = Clamp01(total) * Clamp01(weight);
    if (cover == 0)
        return;

    _sum.assign(pose.size(), {});
    for (const State& state : states)
    {
        const auto [slower, faster, share] = BlendOf(state);
        const float part = cover * state.weight / total;
        AddClip(rig, state, slower, part * (1 - share));
        AddClip(rig, state, faster, part * share);
    }
    for (std::size_t i = 0; i < pose.size(); ++i)
        if (_moves[i])
        {
            _sum[i].Add(pose[i], 1 - cover);
            pose[i] = _sum[i];
        }
}

}
