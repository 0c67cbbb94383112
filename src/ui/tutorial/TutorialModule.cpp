/*
 * Plays the tutorial from the saved position to its end. Construct starts Init, which reads that
 * position once the save is ready. SetData turns the entries into steps, then either marks the
 * tutorial finished or starts StartTutorial, which plays the steps in order through RunStep and
 * saves after each.
 */
#include "ui/tutorial/TutorialModule.h"

#include "app/save/SaveLoadService.h"
#include "economy/day/OpenCloseModule.h"
#include "floor/selection/SelectionSystemController.h"
#include "ui/tutorial/TutorialManager.h"
#include "ui/tutorial/guide/TutorialGuide.h"
#include "ui/windows/HudManager.h"

namespace UI::Tutorial
{

void TutorialModule::Construct(SaveLoadService& saveLoadService, OpenCloseModule& openCloseModule,
                               SelectionSystemController& selectionSystem, HudManager& hudManager,
                               InteractableHandlerRef& interactableHandlerRef)
{
    _saveLoadService = saveLoadService;
    _openCloseModule = openCloseModule;
    _selectionSystem = selectionSystem;
    _hudManager = hudManager;
    _interactableHandlerRef = &interactableHandlerRef;
    Init();
}

Task<> TutorialModule::Init()
{
    co_await _saveLoadService->WhenInited();
    // A negative saved value is raised to 0, since the number is used as an index into _steps.
    _currentTutorialIndex =
        std::max(_saveLoadService->GetData(SaveKey::TutorialCompleteData).intContainer.GetValue(IndexKey), 0);
}

Task<> TutorialModule::SetData(std::vector<TutorialData> entries)
{
    *TutorialOutlinePreset = LoadEffectPreset("TutorialOutline");
    TutorialSteps steps;
    // Each entry is awaited before the next begins, which keeps the steps in the order of the
    // entries.
    for (const TutorialData& entry : entries)
        co_await AddSteps(&steps, entry);
    // Moved in whole, so _steps never holds a half-built list while AddSteps is waiting.
    _steps = std::move(steps);

    // An empty list counts as finished too, because 0 >= 0.
    if (_currentTutorialIndex >= std::ssize(_steps))
        IsTutorialFinished = true;
    else
    {
        // A tutorial resumed at a later step does not raise this event.
        if (_currentTutorialIndex == 0)
            (*OnTutorialStarted)();
        // Not awaited, so IsInitialized becomes true while the steps are still to be played.
        StartTutorial();
    }
    IsInitialized = true;
}

Task<> TutorialModule::StartTutorial()
{
    co_await NextFrame(); // The floor puts the box and the rack in place of its stand-in anchors.
    for (int i = _currentTutorialIndex; i < std::ssize(_steps); ++i)
    {
        co_await NextFrame();
        co_await RunStep(_steps[i], i);
        co_await NextFrame();
        _currentTutorialIndex = i;
        // The save holds the next step: after step 4 it holds 5. A step broken off midway is not
        // counted and is played again.
        _saveLoadService->GetData(SaveKey::TutorialCompleteData).intContainer.SetValue(IndexKey, i + 1);
        _saveLoadService->SaveData(SaveKey::TutorialCompleteData);
    }
    (*OnTutorialFinished)();
    IsTutorialFinished = true;
    Log::Info("Tutorial complete!");
}

// Taking the shared_ptr by value keeps the step alive during the waits, even if SetSteps replaces
// the list.
Task<> TutorialModule::RunStep(std::shared_ptr<ITutorialStep> step, int index)
{
    const Ref<TutorialGuide> guide = TutorialManager::Instance().guide;
    // On false the step is skipped without Enter or Exit, yet StartTutorial still saves it as
    // done.
    if (co_await guide->LeadUpTo(*step))
    {
        co_await step->Enter();
        Log::Info("Current tutorial index step {}", index);
        co_await WaitUntil([step] { return step->IsCompleted; });
        step->Exit();
    }
    // Reached on both paths, so the guide is also put to rest after a skipped step.
    guide->Rest();
}

// When nothing loads, the empty optional is returned as it is and no log line is written.
std::optional<OutlinePreset> TutorialModule::LoadEffectPreset(std::string_view key)
{
    const auto preset = OutlinePreset::Load(key);
    if (preset)
        Log::Info("LOAD SPRITE KEY {}", key);
    return preset;
}

}
