#pragma once

#include "app/Namespaces.h"
#include "characters/framework/NPCController.h"

class GameConfig;

namespace StateMachine::NPC::Controllers
{

/// Fills the street with passers-by, and replaces each one that vanishes.
class NPCPatroleController : public NPCController
{
public:
    void Construct(GameConfig& gameConfig) { _gameConfig = &gameConfig; }
    void CreateNpc() override;

private:
    void OnStart() override;
    void CreateOneNpc();

    GameConfig* _gameConfig = nullptr;
};

}
