#pragma once

#include "engine/Engine.h"

/// Mirrors another tray.
class CopiedTray : public Behaviour
{
public:
    /// Shows the first flagged drink and the first flagged food, and hides nothing.
    void SyncWithOriginal(const std::vector<bool>& drinks, const std::vector<bool>& food) const
    {
        ShowFirstFlagged(drinkObjects, drinks);
        ShowFirstFlagged(foodObjects, food);
    }

    std::vector<Ref<Node>> drinkObjects;
    std::vector<Ref<Node>> foodObjects;

private:
    static void ShowFirstFlagged(const std::vector<Ref<Node>>& objects, const std::vector<bool>& flags)
    {
        const auto first = std::find(flags.begin(), flags.end(), true);
        if (first != flags.end() && first - flags.begin() < std::ssize(objects))
            objects[first - flags.begin()]->SetActive(true);
    }
};
