#pragma once

#include "characters/framework/NPCController.h"

class NpcDrunkardController : public NPCController, public Singleton<NpcDrunkardController>
{
public:
    /// For the scene to call. Each call adds one drunkard.
    void SpawnNpc() { CreateNpc(); }
    void CreateNpc() override;
    bool IsAnyAbout() const { return node->ChildCount() > 0; }

    /// Where drunkards go.
    std::vector<Ref<Node>> trashSpots;

private:
    void OnCreate() override { BecomeInstance(); }
};
