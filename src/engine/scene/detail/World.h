#pragma once

#include "engine/scene/Node.h"

namespace engine::detail
{

/// Takes behaviours through their life: building, hooks, destruction.
class World
{
public:
    static World& Current();

    /// Runs `build`. The behaviours it adds come alive when the outermost build ends.
    void Build(const std::function<void()>& build);
    /// The same, but they come alive when this build ends, even inside another one.
    void BuildApart(const std::function<void()>& build);
    void Adopt(Behaviour& behaviour);

    void List(Behaviour& behaviour);
    void Unlist(Behaviour& behaviour);
    void DropHook(Behaviour& behaviour, Behaviour::Hook hook);

    void RunStartHooks();
    void RunUpdateHooks();
    void RunPhysicsStepHooks();
    void RunLateUpdateHooks();

    void DestroyAtEndOfFrame(Node& node);
    void RemoveAtEndOfFrame(Behaviour& behaviour);
    void DestroyDoomed();

private:
    /// Unlisted behaviours leave a null behind, until the next pass closes the gaps.
    struct HookList
    {
        std::vector<Behaviour*> behaviours;
        bool hasGaps = false;
    };

    template <void (Behaviour::*Call)()>
    void RunHooks(Behaviour::Hook hook);
    void CloseGaps(Behaviour::Hook hook);
    void Unlist(Behaviour& behaviour, Behaviour::Hook hook);
    static void BringAlive(const std::vector<Behaviour*>& built);
    static void TearDownTree(Node& node);
    static void Delete(Node& node);
    static void Delete(Behaviour& behaviour);

    std::vector<Behaviour*>* _building = nullptr;
    std::vector<Ref<Behaviour>> _unstarted;
    std::array<HookList, Behaviour::HookCount> _hooks;
    std::vector<Ref<Node>> _doomedNodes;
    std::vector<Ref<Behaviour>> _doomedBehaviours;
};

}
