/*
 * Keeps the tree of a scene: who owns whom, which nodes are active, and when they go. Each parent
 * owns its children, so a move takes the owning pointer out of one list and puts it into another.
 * Activity is cached on each node and pushed down when a switch or a new parent changes it.
 * Destruction is only queued here and carried out by the World at the end of the frame. The one
 * node without a parent is the scene's hidden root, which several methods treat apart.
 */
#include "engine/scene/Node.h"

#include "engine/core/Error.h"
#include "engine/scene/Scene.h"
#include "engine/scene/detail/World.h"
#include "engine/tasks/Timers.h"

#include <fmt/format.h>

namespace engine
{

using detail::World;

Node::~Node() = default;

Node& Node::SetLayer(Layer layer)
{
    // A layer is a bit of a mask: anything else would shift past the mask's ends.
    if (layer < 0 || layer >= Layers::Count)
        throw InvalidOperation(fmt::format("There is no layer {}", layer));
    if (std::exchange(_layer, layer) != layer)
        MarkMoved(); // Colliders take their layer along with their pose.
    return *this;
}

Node& Node::SetLayerOfTree(Layer layer)
{
    ForEachInTree([layer](Node& node) { node.SetLayer(layer); });
    return *this;
}

Node& Node::SetActive(bool active)
{
    _isActive = active;
    RefreshActive();
    return *this;
}

void Node::RefreshActive()
{
    // Every flag of the subtree is right before the first hook looks at any of them.
    std::vector<Behaviour*> affected;
    const auto flip = [&affected](const auto& self, Node& node) -> void {
        const bool active = node._isActive && (!node._parent || node._parent->_isActiveInHierarchy);
        // Children depend on this flag alone, so where it stays the same the whole subtree can be
        // skipped. A child switched off by itself, for example, stays off when its parent is
        // switched on.
        if (active == node._isActiveInHierarchy)
            return;
        node._isActiveInHierarchy = active;
        for (const auto& behaviour : node._behaviours)
            affected.push_back(behaviour.get());
        for (const auto& child : node._children)
            self(self, *child);
    };
    flip(flip, *this);

    // Destroy and Remove wait for the end of the frame, so a hook that calls them leaves the
    // pointers in this list valid.
    for (Behaviour* behaviour : affected)
    {
        if (!behaviour->CanRunRoutines())
            behaviour->StopRoutines();
        behaviour->Refresh();
    }
}

void Node::Destroy()
{
    if (!_parent)
        throw InvalidOperation("A scene is unloaded, not destroyed: " + name);
    // The flag lets a node be queued only once, however often Destroy is called.
    if (!std::exchange(_isDoomed, true))
        World::Current().DestroyAtEndOfFrame(*this);
}

void Node::DestroyAfter(float seconds)
{
    After(this, seconds, [this] { Destroy(); });
}

void Node::DestroyChildren()
{
    // Destroy leaves _children as it is, so the list can be walked directly.
    for (const auto& child : _children)
        child->Destroy();
}

bool Node::IsDoomed() const
{
    return _isDoomed || (_parent && _parent->IsDoomed());
}

Node& Node::Child(std::string childName)
{
    // The constructor is private, out of reach of std::make_unique.
    Node& child = *_children.emplace_back(new Node(std::move(childName)));
    child._parent = this;
    // A new child is switched on itself, so its state in the hierarchy is simply that of its
    // parent.
    child._isActiveInHierarchy = _isActiveInHierarchy;
    return child;
}

Node& Node::Build(const std::function<void(Node&)>& builder)
{
    World::Current().Build([&] { builder(*this); });
    return *this;
}

void Node::Attach(std::unique_ptr<Behaviour> behaviour)
{
    // OnAttach may already use the node and find the behaviour on it, so both are in place before
    // the call.
    behaviour->node = this;
    Behaviour& added = *_behaviours.emplace_back(std::move(behaviour));
    added.OnAttach();
    World::Current().Adopt(added);
}

Ref<Node> Node::Parent() const
{
    return _parent && _parent->_parent ? _parent : nullptr;
}

void Node::SetParent(Ref<Node> parent, Keep keep)
{
    Node& target = parent ? *parent : GetScene().Root();
    if (&target == _parent)
        return;
    // The subtree would otherwise end up owning itself, cut off from the scene.
    if (target.IsInside(*this))
        throw InvalidOperation("A node cannot be put inside itself: " + DebugName());

    // Read before the move, since all three are worked out through the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    target._children.push_back(Detach());
    _parent = &target;
    MarkMoved();
    if (keep == Keep::WorldPose)
    {
        SetPose(position, rotation);
        // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. A parent scaled to 0
        // gives no finite answer, and the local scale then stays as it was.
        if (const Vec3 kept = scale / target.WorldScale(); IsFinite(kept))
            SetLocalScale(kept);
    }
    // The new parent may differ in activity. Behaviours created by this refresh are told of the
    // new parent as well.
    RefreshActive();
    AnnounceReparent();
}

std::unique_ptr<Node> Node::Detach()
{
    const auto place = _parent->_children.begin() + SiblingIndex();
    // Taken out before the erase, which would otherwise destroy the node. _parent still names the
    // old parent, and the caller must put the node into a list again.
    std::unique_ptr<Node> self = std::move(*place);
    _parent->_children.erase(place);
    return self;
}

void Node::AnnounceReparent()
{
    for (const Ref<Behaviour>& behaviour : GetAllInTree<Behaviour>(Search::All))
        if (behaviour->_isCreated)
            Guarded(behaviour, [&] { behaviour->OnReparent(); });
}

bool Node::IsInside(const Node& ancestor) const
{
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

Scene& Node::GetScene() const
{
    return _parent ? _parent->GetScene() : *_scene;
}

std::vector<Ref<Node>> Node::Children() const
{
    std::vector<Ref<Node>> children;
    children.reserve(_children.size());
    for (const auto& child : _children)
        children.emplace_back(child.get());
    return children;
}

int Node::SiblingIndex() const
{
    if (!_parent)
        return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index)
{
    if (!_parent)
        return;
    std::unique_ptr<Node> self = Detach();
    auto& siblings = _parent->_children;
    // The count no longer includes this node: of four children three are left, so an index of 9
    // becomes 3, the end. Negative indices become 0.
    siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->ChildCount()), std::move(self));
    AnnounceReparent();
}

Ref<Node> Node::Find(std::string_view descendantName) const
{
    std::vector<const Node*> queue{this};
    // Goes level by level, which makes the first match the nearest. The queue grows during the
    // walk, so it is indexed rather than iterated.
    for (std::size_t i = 0; i < queue.size(); ++i)
        for (const auto& child : queue[i]->_children)
        {
            if (child->name == descendantName)
                return child.get();
            queue.push_back(child.get());
        }
    return {};
}

Node& Node::Require(std::string_view descendantName) const
{
    if (const Ref<Node> found = Find(descendantName))
        return *found;
    ThrowMissing(fmt::format("node \"{0}\"", descendantName));
}

void Node::ThrowMissing(std::string_view what) const
{
    throw InvalidOperation(fmt::format("{0} has no {1}", DebugName(), what));
}

std::string Node::DebugName() const
{
    return _parent ? _parent->DebugName() + "/" + name : name;
}

}
