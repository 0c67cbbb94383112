#pragma once

#include "engine/tasks/Task.h"

#include <functional>

namespace engine
{

/// Calls `call` once, after `seconds` of game time.
Task<> After(Ref<Object> owner, float seconds, std::function<void()> call);
/// Calls `call` every `interval` seconds of game time, without drifting and at most once a frame.
Task<> Every(Ref<Object> owner, float interval, std::function<void()> call);
/// The same, with the first call after `delay`.
Task<> Every(Ref<Object> owner, float delay, float interval, std::function<void()> call);

}
