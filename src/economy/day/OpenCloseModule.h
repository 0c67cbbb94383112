#pragma once

#include "engine/Engine.h"

class DaysAndTimeModule;

/// Whether the store is open. The end of the day closes it and blocks it until the next.
class OpenCloseModule : public Object
{
public:
    void Construct(DaysAndTimeModule& daysAndTimeModule);

    /// The caller looks at IsBlocked first.
    void SwitchOpenState() { IsOpen.Set(!IsOpen.Value()); }

    Observable<bool> IsOpen{false};
    /// The player may not turn the sign.
    bool IsBlocked = false;
};
