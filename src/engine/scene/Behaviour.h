#pragma once

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

#include <array>
#include <functional>

namespace engine
{

class Container;
class Node;

namespace detail
{
class World;
}

/// A component of a node. Make one with `node.Add<T>()`. If T has a public `Construct(...)`, it is called with
/// the container's services before any hook; `node` is not set yet in the constructor.
class Behaviour : public Object
{
public:
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active node, and past its creation.
    bool IsRunning() const { return _isRunning; }

    /// Takes this behaviour off its node at the end of the frame.
    void Remove();

    /// The owner for subscriptions and tweens that last until this behaviour is next disabled.
    Scope& WhileEnabled();

    /// Named delayed calls count game time and go on while the node is off.
    void CallLater(std::string name, float seconds, std::function<void()> call);
    void CallRepeating(std::string name, float delay, float interval, std::function<void()> call);
    bool IsCallPending(std::string_view name) const { return HasTaskNamed(name); }
    void CancelCall(std::string_view name);
    void CancelCalls();

    std::string DebugName() const override;

    /// The node this behaviour sits on.
    Ref<Node> node;

protected:
    /// At once, inside Add, even in a builder or on a node that is off. For the engine's components.
    virtual void OnAttach() {}
    /// Once, when the node is first active, even if the behaviour is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first per-frame hook.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after OnCreate. The rest of the tree is still there.
    virtual void OnDestroy() {}

    /// The node or one of its ancestors got another parent or another place among its siblings.
    virtual void OnReparent() {}
    /// After WatchMoves(): the node's world pose has changed. It is not called again until the pose has been read,
    /// and may only take note: it must not read or change any node.
    virtual void OnMoved() {}
    void WatchMoves();

private:
    friend class Node;
    friend class detail::World;

    enum Hook
    {
        Update,
        PhysicsStep,
        LateUpdate,
        HookCount
    };

    // Override these three freely. The defaults take the behaviour off the list, so an unused hook costs nothing.
    virtual void OnUpdate();
    virtual void OnPhysicsStep();
    virtual void OnLateUpdate();

    bool CanRunRoutines() const override;
    /// Calls whichever of the creation, enable and disable hooks the present state asks for.
    void Refresh();
    void TearDown();

    static constexpr int Unlisted = -1;
    static constexpr int Unused = -2;

    std::array<int, HookCount> _hookSlots{Unlisted, Unlisted, Unlisted};
    bool _isEnabled = true;
    bool _isBuilt = false;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _isStarted = false;
    bool _isTornDown = false;
    void (*_inject)(Behaviour&, Container&) = nullptr;
    std::unique_ptr<Scope> _whileEnabled;
};

}
