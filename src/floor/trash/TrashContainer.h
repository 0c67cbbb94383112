#pragma once

#include "app/Namespaces.h"
#include "floor/trash/Trash.h"

namespace MiniGames::TrashMiniGame
{

/// A spot on the floor where one bag may stand.
class TrashContainer : public Behaviour
{
public:
    bool IsOccupied() const { return bool(OccupiedByTrash); }

    /// The spot frees itself when the bag is cleaned away.
    bool TryOccupied(Trash& trash)
    {
        if (IsOccupied())
            return false;
        OccupiedByTrash = trash;
        _untilCleaned = trash.OnCleaned.Subscribe(this, &TrashContainer::Release);
        return true;
    }

    void Release()
    {
        _untilCleaned.Cancel();
        OccupiedByTrash = nullptr;
        OnCleared();
    }

    Event<> OnCleared;
    Ref<Trash> OccupiedByTrash;

private:
    Subscription _untilCleaned;
};

}
