#pragma once

#include "app/Namespaces.h"
#include "ui/tutorial/guide/Advice.h"
#include "ui/tutorial/steps/ITutorialStep.h"

namespace UI::Tutorial
{

/// Tells the steps that cannot be done from those that can. Only the step's index outlasts a restart, and the player
/// may do anything in between, so it goes by what it finds and not by what came before.
class Adviser : public Object
{
public:
    /// Once the store and the HUD are both there.
    Adviser();

    Advice Advise(TutorialGoal goal) const;
    static bool IsAtRegister();
    /// A rack or a box.
    static bool IsMoving();
    static bool IsInShop();
    bool IsEndDayShown() const;

private:
    /// The sign stays shut from 20:00 until the next day has begun.
    Advice StartNewDay() const;
    /// No goods on the shelves, in boxes or on the way, and no money for a box of the tutorial's product.
    bool IsNothingToSell() const;
    /// A tag shows only on a shelf that holds goods, and none can be filled once the tutorial box is gone.
    static bool IsNothingToPrice();
    /// The box of the tutorial, or its rack, may have been sold.
    static bool IsThere(TutorialPointType anchor);

    /// What the tutorial box holds.
    static constexpr const char* TutorialProduct = "product25";

    Ref<BoxOfficeMiniGame> _counter;
    Ref<DayNightSubscriber> _clock;
};

}
