#pragma once

#include "app/Namespaces.h"
#include "engine/scene/Scenes.h"

namespace SceneManagement
{

/// Scene loads or unloads that are waited for together.
struct AsyncOperationGroup
{
    std::vector<std::shared_ptr<engine::SceneOperation>> Operations;

    float Progress() const
    {
        float sum = 0;
        for (const auto& operation : Operations)
            sum += operation->progress;
        return Operations.empty() ? 0 : sum / float(Operations.size());
    }

    bool IsDone() const { return std::ranges::all_of(Operations, &engine::SceneOperation::isDone); }
};

namespace AsyncOperationExtensions
{
/// Something to `co_await` until the operation is done.
inline auto AsTask(std::shared_ptr<engine::SceneOperation> operation)
{
    return engine::WaitUntil([operation] { return operation->isDone; });
}
}

}
