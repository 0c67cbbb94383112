#pragma once

#include "engine/animation/AnimatorLayer.h"
#include "engine/animation/detail/Rig.h"

namespace engine
{
class Animator;
}

namespace engine::detail
{

/// One layer of an animator as it plays: which state is current, and how far each has faded.
class PlayingLayer
{
public:
    struct State
    {
        AnimatorState settings;
        /// One per gait, or the state's only clip.
        std::vector<Rig::BoundClip> clips;
        float seconds = 0;
        /// How many times it has played; for gaits, how many strides were taken.
        float cycles = 0;
        float weight = 0;
    };

    explicit PlayingLayer(AnimatorLayer layer);

    void BindClips(const Model& model, Rig& rig, Node& root);
    /// Call once every layer's clips are bound.
    void BindMask(const Rig& rig, Node& root);

    void PlayOnce(State& state);
    void Advance(const Animator& parameters, float delta);
    /// Blends this layer over `pose`.
    void Cover(const Rig& rig, std::vector<BonePose>& pose);

    std::vector<State> states;
    State* current = nullptr;
    float weight;

private:
    /// The two gaits around the present speed, and how much of the faster one shows.
    struct GaitBlend
    {
        std::size_t slower;
        std::size_t faster;
        float share;
    };

    State* LoopingState(const Animator& parameters);
    void Enter(State* state);
    GaitBlend BlendOf(const State& state) const;
    float CyclesPerSecond(const State& state) const;
    void AddClip(const Rig& rig, const State& state, std::size_t clip, float share);

    std::vector<std::string> _maskBones;
    std::vector<std::string> _speedParameters;
    std::vector<bool> _moves;
    bool _playsOnce = false;
    bool _hasAdvanced = false;
    float _fadeSeconds = 0;
    float _speed = 0;
    std::vector<BonePose> _sample;
    std::vector<BonePose> _sum;
};

}
