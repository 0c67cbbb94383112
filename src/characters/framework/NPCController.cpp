/*
 * Creates characters from a prefab and gives them numbered names. InstantiateNpcStateMachine
 * passes the spawner's own node and prefab to InstantiateCharacter, which throws on an empty
 * prefab.
 */
#include "characters/framework/NPCController.h"

namespace StateMachine::NPC::Controllers
{

NPCStateMachine& InstantiateCharacter(const Template& prefab, Node& parent, std::string name, Vec3 spawnPos)
{
    if (!prefab)
        throw InvalidOperation("npcStateMachinePrefab is null!");
    auto& character = Instantiate<NPCStateMachine>(prefab, {.parent = parent, .position = spawnPos});
    character.node->name = std::move(name);
    return character;
}

void NPCController::CreateNPCFromInspector()
{
    if (!IsRunning())
        throw InvalidOperation("Dont call this method before start game!");
    CreateNpc();
}

NPCStateMachine& NPCController::InstantiateNpcStateMachine(Vec3 spawnPos)
{
    NPCStateMachine& character =
        InstantiateCharacter(npcStateMachinePrefab, *node, fmt::format("NPC {0}", *_createdNpc + 1), spawnPos);
    // Counted only after success, so a throw uses up no number: after 4 characters the next is
    // "NPC 5".
    ++*_createdNpc;
    return character;
}

}
