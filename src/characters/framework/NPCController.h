#pragma once

#include "app/Namespaces.h"
#include "characters/framework/NPCStateMachine.h"

namespace StateMachine::NPC::Controllers
{

/// Makes a character under `parent`, standing on the navigation mesh at `spawnPos`.
NPCStateMachine& InstantiateCharacter(const Template& prefab, Node& parent, std::string name, Vec3 spawnPos);

/// The base of the spawners. Their characters are their children.
class NPCController : public Behaviour
{
public:
    virtual void CreateNpc() = 0;
    /// For developer tools.
    void CreateNPCFromInspector();

    Template npcStateMachinePrefab;

protected:
    NPCStateMachine& InstantiateNpcStateMachine(Vec3 spawnPos);

private:
    static inline RunLocal<int> _createdNpc;
};

}
