#pragma once

#include "engine/Engine.h"
#include "second_game/people/StaffMember.h"

namespace Quendal
{

/// Walks to the nearest dirt and sweeps it away.
class CleanerController final : public StaffMember
{
public:
    bool isCleaning = false;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void Decide();
    void ChooseDirt();
    Routine CleanIt();
};

}
