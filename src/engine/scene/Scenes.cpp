/*
 * Keeps the registered scene builders, the loaded scenes and a queue of load and unload requests
 * in one shared state. Load and Unload look the name up at once but queue a closure;
 * CarryOutOperations later runs the requests from the front and marks their operations done. While
 * a scene is built it is the active one, so that objects without a parent land in it. The searches
 * go through the hidden roots, the kept scene first and then the loaded ones in load order.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/detail/World.h"

#include <deque>
#include <map>

namespace engine::Scenes
{
namespace
{

using engine::detail::World;

struct Request
{
    std::shared_ptr<SceneOperation> operation;
    std::function<void()> carryOut;
};

struct State
{
    std::map<std::string, std::function<void(Node&)>, std::less<>> builders;
    // Held by pointer because a scene's root points back at its scene, which must not move when
    // the vector grows.
    std::vector<std::unique_ptr<Scene>> loaded;
    // Not in `loaded`, so neither a Single load nor an Unload by name reaches it.
    Scene kept{"Kept"};
    Ref<Scene> active;
    std::deque<Request> requests;
};

RunLocal<State> state;

std::shared_ptr<SceneOperation> Ask(std::function<void()> carryOut)
{
    return state->requests.emplace_back(std::make_shared<SceneOperation>(), std::move(carryOut)).operation;
}

/// Destruction hooks may make new objects, so this goes on until the scenes are really empty.
void Empty(const std::vector<Ref<Scene>>& scenes)
{
    while (std::ranges::any_of(scenes, [](const Ref<Scene>& scene) { return scene->Root().ChildCount() > 0; }))
    {
        for (const Ref<Scene>& scene : scenes)
            scene->Root().DestroyChildren();
        // Deletes what is doomed now, in other scenes too, so that the next count includes what
        // the hooks made.
        World::Current().DestroyDoomed();
    }
}

// The scenes stay in `loaded` until they are empty, so Find still answers with them during
// destruction hooks.
void UnloadNow(const std::vector<Ref<Scene>>& scenes)
{
    Empty(scenes);
    for (const Ref<Scene>& scene : scenes)
        std::erase_if(state->loaded, [gone = scene.Get()](const auto& each) { return each.get() == gone; });
}

void LoadNow(const std::string& name, LoadMode mode)
{
    // Loaded() gives a separate list, so UnloadNow can erase from `state->loaded` while walking
    // it.
    if (mode == LoadMode::Single)
        UnloadNow(Loaded());

    // What the scene's objects make while they come alive belongs to it as well.
    Scene& scene = *state->loaded.emplace_back(std::make_unique<Scene>(name));
    const Ref<Scene> before = std::exchange(state->active, scene);
    // The builder is looked up when the load is carried out, so a Register made since the request
    // counts.
    Guarded(scene.Root(), [&] { scene.Root().Build(state->builders.at(name)); });
    // With A active, an additive load of B makes B active for the build and then A again. If the
    // build itself made C active, C stays.
    if (before && state->active == scene)
        state->active = before;
}

template <class Matches>
std::vector<Ref<Node>> FindActiveNodes(Matches matches)
{
    std::vector<Ref<Node>> found;
    for (const Ref<Node>& root : Roots())
        root->ForEachInTree(
            [&](Node& node) {
                // A hidden root bears its scene's name, so without this check FindNode("Kept")
                // would answer with the kept scene's root.
                if (&node != root.Get() && matches(node))
                    found.emplace_back(node);
            },
            Search::Active);
    return found;
}

Ref<Node> FirstOf(const std::vector<Ref<Node>>& nodes)
{
    return nodes.empty() ? nullptr : nodes.front();
}

}

void Register(std::string name, std::function<void(Node&)> builder)
{
    state->builders[std::move(name)] = std::move(builder);
}

bool IsRegistered(std::string_view name)
{
    return state->builders.contains(name);
}

std::shared_ptr<SceneOperation> Load(std::string_view name, LoadMode mode)
{
    if (IsRegistered(name))
        return Ask([name = std::string(name), mode] { LoadNow(name, mode); });
    Log::Error("There is no scene \"{0}\"", name);
    return nullptr;
}

std::shared_ptr<SceneOperation> Unload(std::string_view name)
{
    const Ref<Scene> scene = Find(name);
    if (!scene)
        return nullptr;
    // An earlier request may have unloaded the scene by the time this one runs. Then nothing
    // happens, and the operation still ends as done.
    return Ask([scene] {
        if (scene)
            UnloadNow({scene});
    });
}

std::vector<Ref<Scene>> Loaded()
{
    std::vector<Ref<Scene>> scenes;
    for (const auto& scene : state->loaded)
        scenes.emplace_back(scene.get());
    return scenes;
}

// If a name is loaded twice, the older scene is found.
Ref<Scene> Find(std::string_view name)
{
    const auto found = std::ranges::find(state->loaded, name, &Scene::Name);
    return found == state->loaded.end() ? nullptr : found->get();
}

Scene& Active()
{
    if (state->active)
        return *state->active;
    return state->loaded.empty() ? state->kept : *state->loaded.front();
}

void SetActive(Scene& scene)
{
    state->active = scene;
}

void KeepAcrossLoads(Node& node)
{
    node.SetParent(state->kept.Root());
}

std::vector<Ref<Node>> Roots()
{
    std::vector<Ref<Node>> roots{state->kept.Root()};
    for (const auto& scene : state->loaded)
        roots.emplace_back(scene->Root());
    return roots;
}

std::vector<Ref<Node>> FindAllWithTag(std::string_view tag)
{
    return FindActiveNodes([tag](const Node& node) { return node.tag == tag; });
}

Ref<Node> FindWithTag(std::string_view tag)
{
    return FirstOf(FindAllWithTag(tag));
}

Ref<Node> FindNode(std::string_view name)
{
    return FirstOf(FindActiveNodes([name](const Node& node) { return node.name == name; }));
}

void detail::CarryOutOperations()
{
    while (!state->requests.empty())
    {
        // A held request at the front stops the whole queue and is looked at again on the next
        // call.
        if (SceneOperation& next = *state->requests.front().operation; next.holdsActivation)
        {
            next.progress = 0.9f;
            return;
        }
        // Taken off the queue before it runs, since carrying it out may append requests. Those are
        // handled in this same loop.
        const Request request = std::move(state->requests.front());
        state->requests.pop_front();
        request.carryOut();
        request.operation->progress = 1;
        request.operation->isDone = true;
        request.operation->OnDone();
    }
}

void detail::UnloadEverything()
{
    // The youngest first: later scenes lean on the services of earlier ones.
    while (!state->loaded.empty())
        UnloadNow({state->loaded.back().get()});
    // The kept scene is emptied but not removed, because Active() falls back on it when nothing is
    // loaded.
    Empty({state->kept});
}

}
