/*
 * Shows the progress of a load: reports raise a target, and each update moves the bar towards it.
 */
#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"
#include "engine/widgets/controls/Slider.h"

namespace SceneManagement
{

/// A bar that fills smoothly, and never runs backwards during a load.
class LoadingScreen : public Behaviour
{
public:
    void StepBar();
    void ResetProgressBarFill();
    // Keeps the larger value: with a target of 0.5, a report of 0.25 changes nothing. Only a reset
    // lowers it.
    void SetTargetProgress(float value) { _targetProgress = std::max(_targetProgress, value); }
    void SetObjectUIActive(bool active) { objectUI->SetActive(active); }

    Ref<Slider> loadingBar;
    float fillDuration = 0.1f;
    Ref<Node> objectUI;

private:
    void OnUpdate() override { StepBar(); }

    float _fillVelocity = 0;
    float _targetProgress = 0;
};

}
