/*
 * Moves the bar, step by step, towards the highest progress reported since the last reset.
 */
#include "app/scene_groups/LoadingScreen.h"

namespace SceneManagement
{

void LoadingScreen::StepBar()
{
    loadingBar->SetValue(SmoothDamp(loadingBar->Value(), _targetProgress, _fillVelocity, fillDuration, Time::Delta()));
}

void LoadingScreen::ResetProgressBarFill()
{
    loadingBar->SetValue(0);
    _targetProgress = 0;
}

}
