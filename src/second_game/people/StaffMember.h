/*
 * Adds pay and giving up to Walker; one flag lets DrawSalary be called repeatedly yet pay once.
 */
#pragma once

#include "engine/Engine.h"
#include "second_game/game/AdvancedGameManager.h"
#include "second_game/people/Walker.h"
#include "second_game/world/DayNightManager.h"

namespace Quendal
{

/// Somebody hired, who is paid once in each spell of daylight.
class StaffMember : public Walker
{
public:
    bool gotMySalaryToday = false;

protected:
    void DrawSalary(int salary)
    {
        const Ref<DayNightManager> clock = DayNightManager::FindInstance();
        if (!clock)
            return;
        // The flag is reset only by a call made in the dark.
        if (clock->isDark)
            gotMySalaryToday = false;
        else if (!std::exchange(gotMySalaryToday, true))
            Game().Spend(salary);
    }

    void GiveUp()
    {
        agent->isStopped = true;
        // HasArrived dereferences the target, so a new one must be set before it is called again.
        target = nullptr;
    }
};
#include "second_game/world/DayNightManager.h"

}
