#pragma once

#include "engine/Engine.h"
#include "engine/input/InputAction.h"

/// Flips the global pause flag on its input action, and shows the pause view while it is set.
class GamePause : public Behaviour
{
public:
    static bool Pause() { return *_pause; }
    /// Carries the new flag.
    static inline RunLocal<Event<bool>> OnGamePause;

    void ChangeStatePauseGame();

    Ref<Node> pauseUi;
    InputAction pauseAction;

private:
    void OnEnable() override;
    void OnStart() override { UpdateUI(); }
    void UpdateUI() { pauseUi->SetActive(Pause()); }

    static inline RunLocal<bool> _pause;
};
