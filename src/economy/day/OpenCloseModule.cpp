/*
 * Closes and blocks the store when the day finishes, and lifts the block without reopening when
 * the next day starts.
 */
#include "economy/day/OpenCloseModule.h"

#include "economy/day/DaysAndTimeModule.h"

void OpenCloseModule::Construct(DaysAndTimeModule& daysAndTimeModule)
{
    daysAndTimeModule.DayFinished.Subscribe(this, [this](bool isFinished) {
        // Set before IsOpen changes, so whoever reacts to the closing already sees the block.
        IsBlocked = isFinished;
        if (isFinished)
            IsOpen.Set(false);
    });
}
