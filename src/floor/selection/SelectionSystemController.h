#pragma once

#include "app/Namespaces.h"
#include "floor/selection/Selectors.h"

namespace Systems::SelectionSystem
{

/// Finds, once a frame, the one object that the player is looking at, can reach and can see.
class SelectionSystemController : public Object
{
public:
    SelectionSystemController();
    ~SelectionSystemController() override;

    void Initialize() { RunEachFrame(); }

    /// Once per change, deselection first, and before CurrentSelectable changes.
    /// An object that is destroyed while selected is not announced as deselected.
    Event<Ref<ISelectable>> OnSelected;
    Event<Ref<ISelectable>> OnDeselected;
    Ref<ISelectable> CurrentSelectable;

private:
    Task<> RunEachFrame();
    Ref<ISelectable> FindClosest();
    void Announce(const Ref<ISelectable>& previous, const Ref<ISelectable>& current);

    std::array<std::unique_ptr<ISelector>, 2> _selectors;
    std::unique_ptr<ISelectionResponse> _selectionResponse;
    std::unique_ptr<IRayProvider> _rayProvider;
};

}
