#pragma once

#include "GameTest.h"
#include "economy/currency/GoldModule.h"
#include "economy/level/LevelModule.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/kit/Kit.h"

/// The whole game, with short words for what the HUD's tests do.
class HudTest : public GameTest
{
protected:
    static Decimal Money() { return Service<GoldModule>().GetSoftCurrency().Value(); }
    static void SetMoney(int amount)
    {
        Service<GoldModule>().SpendSoft(Money());
        Service<GoldModule>().AddSoft(amount);
    }
    static void ReachLevel(int level)
    {
        while (Service<LevelModule>().GetBrolickLevel() < level)
            Service<LevelModule>().AddBrolickExp(10);
    }

    /// Does nothing to a button that is switched off, as a finger would.
    static void Click(const Ref<Button>& button)
    {
        if (button->interactable)
            button->OnClick();
    }
    static void Click(std::string_view shownName) { Click(Scenes::FindNode(shownName)->Require<Button>()); }

    /// The behaviour, shown or not, that `matches`.
    template <class T>
    static T& FindWhere(auto matches)
    {
        for (const Ref<T>& each : Scenes::FindAll<T>(Search::All))
            if (matches(*each))
                return *each;
        throw InvalidOperation("Nothing matches");
    }
};
