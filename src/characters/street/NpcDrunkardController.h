#pragma once

#include "app/Namespaces.h"
#include "characters/framework/NPCController.h"

namespace StateMachine::NPC::Controllers
{

class NpcDrunkardController : public NPCController, public Singleton<NpcDrunkardController>
{
public:
    void Construct(TutorialModule& tutorialModule);

    /// For the scene to call. Once the tutorial is over, each call adds one drunkard.
    void SpawnNpc();
    void CreateNpc() override;
    bool IsAnyAbout() const { return node->ChildCount() > 0; }

private:
    void OnCreate() override { BecomeInstance(); }

    Ref<TutorialModule> _tutorialModule;
};

}
