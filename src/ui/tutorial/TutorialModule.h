#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"
#include "engine/widgets/OutlineEffect.h"
#include "ui/tutorial/TutorialData.h"
#include "ui/tutorial/steps/ITutorialStep.h"

class GameConfig;
class HudManager;
class InteractableHandlerRef;
class LicenseModule;
class OpenCloseModule;

namespace UI::Tutorial
{

/// Turns the store's entries into steps and runs them one at a time, saving how far the player has come.
class TutorialModule : public Object
{
public:
    /// In the save; of the next step to run.
    static constexpr const char* IndexKey = "_currentTutorialIndex";
    /// An index that means finished, however long the tutorial is.
    static constexpr int PastEveryStep = 1000;

    static inline RunLocal<Event<>> OnTutorialStarted;
    /// At the end of a run, never for a tutorial that was finished before.
    static inline RunLocal<Event<>> OnTutorialFinished;
    static inline RunLocal<Event<TutorialData::Data>> OnTutorialPanelDataChanged;
    static inline RunLocal<std::optional<OutlinePreset>> TutorialOutlinePreset;

    void Construct(SaveLoadService& saveLoadService, OpenCloseModule& openCloseModule,
                   SelectionSystemController& selectionSystem, HudManager& hudManager,
                   InteractableHandlerRef& interactableHandlerRef);

    /// Builds the steps, also for a finished tutorial, and starts those that are left.
    Task<> SetData(std::vector<TutorialData> entries);
    void SetSteps(TutorialSteps steps) { _steps = std::move(steps); }
    const TutorialSteps& Steps() const { return _steps; }
    Task<> StartTutorial();
    void AddInteractableStepWithOutlineOrderRecipes(TutorialSteps& steps, Ref<TutorialPointConnector> anchor,
                                                    const TutorialData& entry) const;

    static std::optional<OutlinePreset> LoadEffectPreset(std::string_view key);
    /// An empty key hides the panel.
    static void SetTutorialPanelData(const TutorialData::Data& data) { (*OnTutorialPanelDataChanged)(data); }

    /// True once the steps are built; only then does IsTutorialFinished tell.
    bool IsInitialized = false;
    bool IsTutorialFinished = false;

private:
    Task<> Init();
    Task<> RunStep(std::shared_ptr<ITutorialStep> step, int index);

    // In TutorialStepBuilder.cpp
    Task<> AddSteps(TutorialSteps* steps, TutorialData entry);
    Task<> AddTouchSteps(TutorialSteps* steps, Ref<Node> hint, TutorialData entry);

    TutorialSteps _steps;
    int _currentTutorialIndex = 0;
    Ref<SelectionSystemController> _selectionSystem;
    Ref<SaveLoadService> _saveLoadService;
    Ref<OpenCloseModule> _openCloseModule;
    Ref<HudManager> _hudManager;
    InteractableHandlerRef* _interactableHandlerRef = nullptr;
};

}
