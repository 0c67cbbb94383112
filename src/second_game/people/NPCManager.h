#pragma once

#include "engine/Engine.h"

namespace Quendal
{

class CivilianController;

/// Sends the customers home in the evening and out in the morning.
class NPCManager final : public Behaviour, public Singleton<NPCManager>
{
public:
    void CheckTimeAndDecide();

    std::vector<Ref<CivilianController>> Civilians;
    bool SendEveryoneToHome = false;
    float GoingOutHour = 8;
    float GoingHomeHour = 20;

private:
    void OnCreate() override { BecomeInstance(); }
    void OnStart() override;
};

}
