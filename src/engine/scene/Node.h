#pragma once

#include "engine/core/Math.h"
#include "engine/injection/Inject.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Layers.h"

namespace engine
{

class Scene;

/// What a node keeps when it gets another parent.
enum class Keep
{
    WorldPose,
    LocalPose
};

/// Whether a search looks at nodes that are switched off.
enum class Search
{
    Active,
    All
};

/// An object of a scene: a place in the tree, a pose, and the behaviours that sit on it.
/// Make one with `parent.Child(name)` or `Instantiate`.
class Node final : public Object
{
public:
    ~Node() override;

    std::string name;
    std::string tag;

    Layer GetLayer() const { return _layer; }
    Node& SetLayer(Layer layer);
    Node& SetLayerOfTree(Layer layer);

    // Life

    bool IsActive() const { return _isActive; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    Node& SetActive(bool active);
    /// The node and all below it go at the end of the frame.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyChildren();
    /// True from Destroy(), on this node or above it, until it is gone.
    bool IsDoomed() const;

    // Tree

    /// Makes an empty child.
    Node& Child(std::string childName);
    /// Runs `builder` on this node. What it adds is injected and gets its first hooks only afterwards.
    Node& Build(const std::function<void(Node&)>& builder);

    /// Empty for a root object of a scene.
    Ref<Node> Parent() const;
    /// An empty parent makes this a root object of its scene.
    void SetParent(Ref<Node> parent, Keep keep = Keep::WorldPose);
    /// True for the node itself too.
    bool IsInside(const Node& ancestor) const;
    Scene& GetScene() const;

    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& ChildAt(int index) const { return *_children.at(index); }
    /// A copy of the list, so the tree may change while it is walked.
    std::vector<Ref<Node>> Children() const;
    int SiblingIndex() const;
    /// An index past the end means last.
    void SetSiblingIndex(int index);

    /// The nearest node of that name below this one, active or not.
    Ref<Node> Find(std::string_view descendantName) const;
    /// The same, but throws when there is none.
    Node& Require(std::string_view descendantName) const;

    /// Calls `visit` with this node and all below it, parents first. It must not move nodes.
    template <class Visit>
    void ForEachInTree(Visit&& visit, Search search = Search::All)
    {
        visit(*this);
        for (std::size_t i = 0; i < _children.size(); ++i)
            if (search == Search::All || _children[i]->_isActive)
                _children[i]->ForEachInTree(visit, search);
    }

    // Behaviours. T may be a base class or an interface.

    /// Inside a builder the hooks wait until the tree is whole; anywhere else they run at once.
    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        auto behaviour = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *behaviour;
        if constexpr (Injectable<T>)
            static_cast<Behaviour&>(added)._inject = [](Behaviour& self, Container& container) {
                Inject(static_cast<T&>(self), container);
            };
        Attach(std::move(behaviour));
        return added;
    }

    template <class T>
    Ref<T> Get() const
    {
        for (const auto& behaviour : _behaviours)
            if (T* match = dynamic_cast<T*>(behaviour.get()))
                return {match, behaviour.get()};
        return {};
    }

    template <class T>
    T& Require() const
    {
        if (const Ref<T> found = Get<T>())
            return *found;
        ThrowMissing(TypeOf<T>.Name());
    }

    template <class T>
    T& GetOrAdd()
    {
        const Ref<T> found = Get<T>();
        return found ? *found : Add<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const
    {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    /// The first on this node or below it, depth first.
    template <class T>
    Ref<T> GetInTree(Search search = Search::Active) const
    {
        Ref<T> found = Get<T>();
        for (std::size_t i = 0; !found && i < _children.size(); ++i)
            if (search == Search::All || _children[i]->_isActive)
                found = _children[i]->GetInTree<T>(search);
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInTree(Search search = Search::Active)
    {
        std::vector<Ref<T>> found;
        ForEachInTree([&found](Node& node) { node.Collect(found); }, search);
        return found;
    }

    /// The nearest on this node or above it.
    template <class T>
    Ref<T> GetInParents() const
    {
        const Ref<T> found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }

    // Pose relative to the parent

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalAngles() const { return EulerAngles(_localRotation); }
    Vec3 LocalScale() const { return _localScale; }
    Node& SetLocalPosition(Vec3 position);
    Node& SetLocalRotation(Quat rotation);
    Node& SetLocalAngles(Vec3 degrees) { return SetLocalRotation(Euler(degrees)); }
    Node& SetLocalScale(Vec3 scale);
    Node& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }

    // Pose in the world

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 Angles() const { return EulerAngles(Rotation()); }
    Vec3 WorldScale() const;
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Node& SetPosition(Vec3 position);
    Node& SetRotation(Quat rotation);
    Node& SetAngles(Vec3 degrees) { return SetRotation(Euler(degrees)); }
    Node& SetPose(Vec3 position, Quat rotation) { return SetPosition(position).SetRotation(rotation); }
    /// Takes the position and rotation of another node.
    Node& MoveTo(const Node& other) { return SetPose(other.Position(), other.Rotation()); }

    /// Turns about the node's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(_localRotation * Euler(degrees))); }
    void LookAt(Vec3 point, Vec3 up = Axis::Up);
    float DistanceTo(const Node& other) const { return glm::distance(Position(), other.Position()); }

    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    const Mat4& WorldMatrix() const
    {
        UpdateWorldPose();
        return _worldMatrix;
    }

    /// Differs from an earlier reading whenever the world pose may have changed since.
    std::uint32_t PoseVersion() const
    {
        UpdateWorldPose();
        return _poseVersion;
    }

    /// The path from the scene down to this node.
    std::string DebugName() const override;

private:
    friend class Behaviour;
    friend class Scene;
    friend class detail::World;

    explicit Node(std::string nodeName) : name(std::move(nodeName)) {}

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const
    {
        for (const auto& behaviour : _behaviours)
            if (T* match = dynamic_cast<T*>(behaviour.get()))
                found.emplace_back(match, behaviour.get());
    }

    void UpdateWorldPose() const
    {
        if (_isPoseStale)
            ComputeWorldPose();
    }

    void ComputeWorldPose() const;
    void MarkMoved();
    void Attach(std::unique_ptr<Behaviour> behaviour);
    std::unique_ptr<Node> Detach();
    void RefreshActive();
    void AnnounceReparent();
    [[noreturn]] void ThrowMissing(std::string_view what) const;

    Quat _localRotation = NoRotation;
    Vec3 _localPosition{0};
    Vec3 _localScale{1};
    mutable bool _isPoseStale = true;
    bool _isActive = true;
    bool _isActiveInHierarchy = true;
    bool _isWatched = false;
    bool _isDoomed = false;
    Layer _layer = Layers::Default;
    mutable std::uint32_t _poseVersion = 0;
    mutable Quat _worldRotation = NoRotation;
    mutable Mat4 _worldMatrix{1};

    /// Root objects hang from a hidden node of their scene, which alone has `_scene` and no parent.
    Node* _parent = nullptr;
    Scene* _scene = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Behaviour>> _behaviours;
};

}
