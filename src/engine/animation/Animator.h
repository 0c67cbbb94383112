#pragma once

#include "engine/animation/AnimatorLayer.h"
#include "engine/scene/Behaviour.h"

#include <map>

namespace engine
{

/// Poses the nodes below it from clips, as its parameters ask. Add it after the model. While it is disabled the
/// bones stay where they are.
///
///     node.Add<Animator>("models/people/clips.glb", std::vector<AnimatorLayer>{
///         {.states = {{.name = "Idle"}, {.name = "PickUp", .onTrigger = "PickUp"}}}});
class Animator : public Behaviour
{
public:
    /// `clipsPath` is the model file that holds the clips.
    Animator(std::string clipsPath, std::vector<AnimatorLayer> layers);
    ~Animator() override;

    /// A parameter that no state uses is harmless, and one never set is 0 or false.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    /// Starts the trigger's state from its beginning.
    void SetTrigger(std::string_view name);
    /// Plays a state once, whatever its conditions.
    void Play(std::string_view stateName);

    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    /// Empty while no state of the layer applies.
    std::string_view CurrentState(int layer = 0) const;
    /// How many times the current state has played: 0.5 is half-way through the first time.
    float NormalizedTime(int layer = 0) const;
    void SetNormalizedTime(float time, int layer = 0);

    Node& Bone(std::string_view name) const;

    /// Multiplies the rate of every state.
    float speed = 1;

private:
    struct Playback;

    void OnCreate() override;
    void OnEnable() override;
    void Animate();
    void Start(std::string AnimatorState::* field, std::string_view value);

    std::string _clipsPath;
    std::map<std::string, float, std::less<>> _parameters;
    std::unique_ptr<Playback> _playback;
};

}
