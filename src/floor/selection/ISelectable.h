#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"

namespace Systems::SelectionSystem
{

/// Something that the player can select by looking at it.
class ISelectable
{
public:
    virtual ~ISelectable() = default;

    /// The node that also carries its collider and its IInteractable. Its position must be near and in sight.
    virtual Ref<Node> Transform() const = 0;
};

/// A behaviour that reacts when its own node is selected.
class ISelectableResponse
{
public:
    virtual ~ISelectableResponse() = default;

    virtual void OnSelected() = 0;
    virtual void OnDeselected() = 0;
};

/// A selectable that is told how well the view is aligned with it.
class ILookPercentageDebuggable
{
public:
    virtual ~ILookPercentageDebuggable() = default;

    float LookPercentage = 0;
};

/// The behaviour T on a selectable's node; empty when there is none, or no selectable.
template <class T>
Ref<T> GetOn(const Ref<ISelectable>& selectable)
{
    const Ref<Node> node = selectable ? selectable->Transform() : nullptr;
    return node ? node->Get<T>() : nullptr;
}

}
