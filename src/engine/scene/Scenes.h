#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Scene.h"

namespace engine
{

enum class LoadMode
{
    /// Unloads every other scene first.
    Single,
    Additive
};

/// A load or an unload that has been asked for. It is carried out when the next frame begins.
struct SceneOperation
{
    /// While set, a load stays at progress 0.9 and the operations behind it wait.
    bool holdsActivation = false;
    bool isDone = false;
    float progress = 0;
    Event<> OnDone;
};

namespace Scenes
{

/// `builder` makes the scene's root objects as children of the node it is given.
void Register(std::string name, std::function<void(Node&)> builder);
bool IsRegistered(std::string_view name);

/// Null, and an error in the log, for an unknown name.
std::shared_ptr<SceneOperation> Load(std::string_view name, LoadMode mode = LoadMode::Single);
/// Null when no such scene is loaded.
std::shared_ptr<SceneOperation> Unload(std::string_view name);

/// In the order of loading.
std::vector<Ref<Scene>> Loaded();
Ref<Scene> Find(std::string_view name);
/// The scene that takes new objects without a parent.
Scene& Active();
void SetActive(Scene& scene);
/// Makes the node a root object that no load or unload touches.
void KeepAcrossLoads(Node& node);

/// The hidden root nodes of all scenes, that of the kept objects included.
std::vector<Ref<Node>> Roots();
std::vector<Ref<Node>> FindAllWithTag(std::string_view tag);
Ref<Node> FindWithTag(std::string_view tag);
/// The first active node of that name.
Ref<Node> FindNode(std::string_view name);

/// Walks every scene: not for each frame.
template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::Active)
{
    std::vector<Ref<T>> found;
    for (const Ref<Node>& root : Roots())
        for (const Ref<T>& match : root->GetAllInTree<T>(search))
            found.push_back(match);
    return found;
}

template <class T>
Ref<T> FindFirst(Search search = Search::Active)
{
    for (const Ref<Node>& root : Roots())
        if (const Ref<T> match = root->GetInTree<T>(search))
            return match;
    return {};
}

namespace detail
{
void CarryOutOperations();
void UnloadEverything();
}

}

}
