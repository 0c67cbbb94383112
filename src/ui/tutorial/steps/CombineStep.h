#pragma once

#include "app/Namespaces.h"
#include "ui/tutorial/steps/ITutorialStep.h"

namespace UI::Tutorial::Steps
{

/// Waits for several steps to be completed. It neither enters nor exits them, and cannot be exited itself.
class CombineStep : public ITutorialStep
{
public:
    explicit CombineStep(TutorialSteps miniSteps) : _miniSteps(std::move(miniSteps)) {}

    Task<> Enter() override
    {
        for (const auto& step : _miniSteps)
            co_await WaitUntil([step] { return step->IsCompleted; });
        SetComplete();
    }

    void Exit() override { throw NotImplemented(); }

private:
    TutorialSteps _miniSteps;
};

}
