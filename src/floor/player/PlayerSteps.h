#pragma once

#include "engine/Engine.h"

class PlayerMove;

enum class Foot
{
    Left,
    Right
};

/// Counts the way walked into steps.
class PlayerSteps
{
public:
    static constexpr float StepsDistance = 2;
    static inline RunLocal<Event<Foot>> OnStep;

    void Init(PlayerMove& playerMove);
    void Run();
    /// Begins the other foot's step, silently.
    void ResetStep();

private:
    Foot _currentStep = Foot::Left;
    Ref<PlayerMove> _playerMove;
    /// What is left until the next step.
    float _dist = 0;
};
