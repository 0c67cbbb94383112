#pragma once

#include "engine/Engine.h"
#include "engine/widgets/Widget.h"

namespace BehaviourExtensions
{

/// Lays the widget out now, and once more at the end of the frame.
inline Routine RebuildLayout(Ref<Widget> rectangle)
{
    rectangle->RebuildLayout();
    co_await EndOfFrame();
    rectangle->RebuildLayout();
}

inline void RebuildLayout(const Behaviour& behaviour)
{
    RebuildLayout(behaviour.node->Get<Widget>());
}

}
