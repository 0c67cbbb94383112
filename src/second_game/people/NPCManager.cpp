/*
 * Compares the hour with one shared flag every ten seconds and gives orders only when the flag
 * flips.
 */
#include "second_game/people/NPCManager.h"

#include "second_game/people/CityPointsManager.h"
#include "second_game/people/CivilianController.h"
#include "second_game/world/DayNightManager.h"

namespace Quendal
{

void NPCManager::OnStart()
{
    CallRepeating("CheckTimeAndDecide", 10, 10, [this] { CheckTimeAndDecide(); });
}

void NPCManager::CheckTimeAndDecide()
{
    const float hour = DayNight().time / DayNightManager::Hour;
    // At 21 with the flag false, going home is due; at 3 with it true, nothing is.
    const bool isDue = SendEveryoneToHome ? hour > GoingOutHour && hour < GoingHomeHour : hour > GoingHomeHour;
    if (!isDue)
        return;

    SendEveryoneToHome = !SendEveryoneToHome;
    for (const Ref<CivilianController>& civilian : Civilians)
    {
        // Whoever is skipped here gets no order until the next flip.
        if (!civilian->myBasket.empty() || civilian->currentStatus == Status::isInQueue)
            continue;
        if (SendEveryoneToHome)
            civilian->GoToHome(*CityPointsManager::Instance().GetRandomDoor());
        else
            civilian->OutFromHome();
    }
}

}
