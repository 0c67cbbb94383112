/*
 * Takes behaviours from building to deletion and runs their frame hooks. Adopted behaviours gather
 * in the list of the current build and come alive together when it ends. List puts those that have
 * not started aside until RunStartHooks, which enters them in the lists that the update, physics
 * and late update passes walk. Nodes and behaviours to destroy are gathered too, and DestroyDoomed
 * tears them down and deletes them.
 */
#include "engine/scene/detail/World.h"

#include "engine/core/RunLocal.h"
#include "engine/injection/Installer.h"

namespace engine::detail
{

World& World::Current()
{
    static RunLocal<World> world;
    return *world;
}

void World::Build(const std::function<void()>& build)
{
    if (_building)
        build();
    else
        BuildApart(build);
}

void World::BuildApart(const std::function<void()>& build)
{
    // Puts the outer build's list back even when `build` throws; otherwise _building would go on
    // pointing at a local vector that is gone.
    struct Restore
    {
        std::vector<Behaviour*>*& building;
        std::vector<Behaviour*>* outer;
        ~Restore() { building = outer; }
    };

    std::vector<Behaviour*> built;
    const Restore restore{_building, std::exchange(_building, &built)};
    build();
    // From here on, behaviours that injection or hooks add must not join `built`, which is being
    // walked. With null, Adopt brings them alive at once and a nested Build starts a list of its
    // own.
    _building = nullptr;
    BringAlive(built);
}

void World::Adopt(Behaviour& behaviour)
{
    if (_building)
        _building->push_back(&behaviour);
    else
        BringAlive({&behaviour});
}

// Goes over the list in separate passes: the bindings of every installer in it are there before
// the first injection, and the whole list is injected and marked as built before the first
// Refresh.
void World::BringAlive(const std::vector<Behaviour*>& built)
{
    Container& container = Container::Current();
    bool hasInstalled = false;
    for (Behaviour* behaviour : built)
        if (auto* installer = dynamic_cast<Installer*>(behaviour))
        {
            installer->InstallBindings(container);
            hasInstalled = true;
        }
    // Waits for the last installer, since an eager service may need a binding from any of them.
    if (hasInstalled)
        container.CreateEagerServices();

    for (Behaviour* behaviour : built)
        if (behaviour->_inject)
            Guarded(behaviour, [&] { behaviour->_inject(*behaviour, container); });
    for (Behaviour* behaviour : built)
        behaviour->_isBuilt = true;
    for (Behaviour* behaviour : built)
        behaviour->Refresh();

    if (hasInstalled)
        container.RunStartHooks();
}

void World::List(Behaviour& behaviour)
{
    if (!behaviour._isStarted)
    {
        _unstarted.emplace_back(behaviour);
        return;
    }
    for (int hook = 0; hook < Behaviour::HookCount; ++hook)
        if (behaviour._hookSlots[hook] == Behaviour::Unlisted)
        {
            // The slot is the behaviour's index in the list, so Unlist needs no search. Hooks
            // marked Unused by DropHook do not get here.
            behaviour._hookSlots[hook] = static_cast<int>(_hooks[hook].behaviours.size());
            _hooks[hook].behaviours.push_back(&behaviour);
        }
}

void World::Unlist(Behaviour& behaviour)
{
    for (const auto hook : {Behaviour::Update, Behaviour::PhysicsStep, Behaviour::LateUpdate})
        Unlist(behaviour, hook);
}

void World::Unlist(Behaviour& behaviour, Behaviour::Hook hook)
{
    int& slot = behaviour._hookSlots[hook];
    if (slot < 0)
        return;
    // Erasing would shift the slots of the behaviours behind this one and disturb a pass that is
    // under way.
    _hooks[hook].behaviours[slot] = nullptr;
    _hooks[hook].hasGaps = true;
    slot = Behaviour::Unlisted;
}

void World::DropHook(Behaviour& behaviour, Behaviour::Hook hook)
{
    // Must come first, as it needs the index that Unused overwrites.
    Unlist(behaviour, hook);
    behaviour._hookSlots[hook] = Behaviour::Unused;
}

void World::RunStartHooks()
{
    // Goes by index and reads the size anew, because OnStart may add to the list. What it adds
    // starts in this pass too.
    for (std::size_t i = 0; i < _unstarted.size(); ++i)
    {
        Behaviour* behaviour = _unstarted[i].Get();
        if (!behaviour || !behaviour->_isRunning || behaviour->_isStarted)
            continue;
        // Must be set before List, which would otherwise append the behaviour to _unstarted again
        // and keep this loop from ending.
        behaviour->_isStarted = true;
        List(*behaviour);
        Guarded(behaviour, [behaviour] { behaviour->OnStart(); });
    }
    _unstarted.clear();
}

template <void (Behaviour::*Call)()>
void World::RunHooks(Behaviour::Hook hook)
{
    const std::vector<Behaviour*>& behaviours = _hooks[hook].behaviours;
    // The count is fixed at the start: with three listed, a fourth that a hook adds waits for the
    // next pass. Indexing still works if that addition moves the vector's storage.
    for (std::size_t i = 0, count = behaviours.size(); i < count; ++i)
        if (Behaviour* behaviour = behaviours[i])
            Guarded(behaviour, [behaviour] { (behaviour->*Call)(); });
    CloseGaps(hook);
}

void World::CloseGaps(Behaviour::Hook hook)
{
    auto& [behaviours, hasGaps] = _hooks[hook];
    if (!std::exchange(hasGaps, false))
        return;
    // [A, null, C] becomes [A, C], so C's slot has to go from 2 to 1.
    std::erase(behaviours, nullptr);
    for (std::size_t i = 0; i < behaviours.size(); ++i)
        behaviours[i]->_hookSlots[hook] = static_cast<int>(i);
}

void World::RunUpdateHooks()
{
    RunHooks<&Behaviour::OnUpdate>(Behaviour::Update);
}

void World::RunPhysicsStepHooks()
{
    RunHooks<&Behaviour::OnPhysicsStep>(Behaviour::PhysicsStep);
}

void World::RunLateUpdateHooks()
{
    RunHooks<&Behaviour::OnLateUpdate>(Behaviour::LateUpdate);
}

void World::DestroyAtEndOfFrame(Node& node)
{
    _doomedNodes.emplace_back(node);
}

void World::RemoveAtEndOfFrame(Behaviour& behaviour)
{
    _doomedBehaviours.emplace_back(behaviour);
}

void World::DestroyDoomed()
{
    // Hooks may doom more, so go on until nothing is left.
    while (!_doomedNodes.empty() || !_doomedBehaviours.empty())
    {
        // The list is emptied before the walk, so behaviours doomed by these hooks wait for the
        // next round instead of growing the vector being walked.
        for (const Ref<Behaviour>& behaviour : std::exchange(_doomedBehaviours, {}))
            if (behaviour)
                Delete(*behaviour);

        // All that go together hear of it before the first is gone.
        const auto nodes = std::exchange(_doomedNodes, {});
        for (const Ref<Node>& node : nodes)
            if (node)
                TearDownTree(*node);
        // Checked again, because a doomed child may have gone with its doomed parent.
        for (const Ref<Node>& node : nodes)
            if (node)
                Delete(*node);
    }
}

void World::TearDownTree(Node& node)
{
    for (const Ref<Behaviour>& behaviour : node.GetAllInTree<Behaviour>(Search::All))
        if (behaviour->node->IsDoomed()) // An earlier hook may have moved it to safety.
            behaviour->TearDown();
}

void World::Delete(Node& node)
{
    // A destruction hook may have added to the tree.
    std::vector<Ref<Behaviour>> behaviours;
    while (true)
    {
        behaviours = node.GetAllInTree<Behaviour>(Search::All);
        if (std::ranges::all_of(behaviours, [](const auto& behaviour) { return behaviour->_isTornDown; }))
            break;
        TearDownTree(node);
    }

    for (const Ref<Behaviour>& behaviour : behaviours)
        behaviour->EndLifetime();
    node.ForEachInTree([](Node& each) { each.EndLifetime(); });
    node.Detach();
}

void World::Delete(Behaviour& behaviour)
{
    behaviour.TearDown();
    behaviour.EndLifetime();
    auto& siblings = behaviour.node->_behaviours;
    const auto place = std::ranges::find(siblings, &behaviour, &std::unique_ptr<Behaviour>::get);
    // Takes ownership before the erase, so the destructor runs when this method ends and
    // `_behaviours` is already in order.
    const std::unique_ptr<Behaviour> removed = std::move(*place);
    siblings.erase(place);
}

}
