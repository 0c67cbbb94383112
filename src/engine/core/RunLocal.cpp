/*
 * Runs the registered resets, newest first.
 */
#include "engine/core/RunLocal.h"

#include <utility>
#include <vector>

namespace engine::detail
{

static auto& Resets()
{
    // Never deleted, so it stays usable while other statics are destroyed.
    static auto& resets = *new std::vector<std::pair<void (*)(void*), void*>>;
    return resets;
}

void AtEndOfRun(void (*reset)(void*), void* variable)
{
    Resets().emplace_back(reset, variable);
}

void ResetRunLocals()
{
    while (!Resets().empty())
    {
        // Removed before the call, so a reset may register further values.
        const auto [reset, variable] = Resets().back();
        Resets().pop_back();
        reset(variable);
    }
}

}
