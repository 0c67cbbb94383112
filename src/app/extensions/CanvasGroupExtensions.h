#pragma once

#include "engine/Engine.h"
#include "engine/widgets/Canvas.h"

/// The fades take `speed` in opacity per second of real time, so they run during a pause.
namespace CanvasGroupExtensions
{
void SetActive(CanvasGroup& canvasGroup, bool active);
Routine SetActiveSmooth(Ref<CanvasGroup> canvasGroup, bool active, float speed);
Routine ActivateSmooth(Ref<CanvasGroup> canvasGroup, float speed);
Routine DeactivateSmooth(Ref<CanvasGroup> canvasGroup, float speed);
/// Shows the group, fades it out, and switches its node off.
Routine FadeAndOut(Ref<CanvasGroup> canvasGroup, float speed);
}
