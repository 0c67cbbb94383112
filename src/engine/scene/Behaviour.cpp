/*
 * Turns the state of a behaviour and its node into hook calls. Refresh compares what should run
 * with what does run, and SetEnabled, TearDown and a change of the node's activity all go through
 * it. Named calls are tasks of the behaviour, found again by the name written on their state.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/Node.h"
#include "engine/scene/detail/World.h"
#include "engine/tasks/Timers.h"

namespace engine
{

using detail::World;

void Behaviour::SetEnabled(bool enabled)
{
    _isEnabled = enabled;
    Refresh();
}

void Behaviour::Remove()
{
    World::Current().RemoveAtEndOfFrame(*this);
}

Scope& Behaviour::WhileEnabled()
{
    if (!_whileEnabled)
        _whileEnabled = std::make_unique<Scope>();
    return *_whileEnabled;
}

void Behaviour::CallLater(std::string name, float seconds, std::function<void()> call)
{
    After(this, seconds, std::move(call))._state->name = std::move(name);
}

void Behaviour::CallRepeating(std::string name, float delay, float interval, std::function<void()> call)
{
    Every(this, delay, interval, std::move(call))._state->name = std::move(name);
}

void Behaviour::CancelCall(std::string_view name)
{
    StopTasksIf([](const detail::TaskState& task, std::string_view name) { return task.name == name; }, name);
}

void Behaviour::CancelCalls()
{
    StopTasksIf([](const detail::TaskState& task, std::string_view) { return !task.name.empty(); });
}

std::string Behaviour::DebugName() const
{
    return node ? Object::DebugName() + " on " + node->DebugName() : Object::DebugName();
}

void Behaviour::WatchMoves()
{
    node->_isWatched = true;
    // A node whose pose is stale reports no moves, so the pose is brought up to date here;
    // otherwise the next move could go unnoticed.
    node->UpdateWorldPose();
}

void Behaviour::OnUpdate()
{
    World::Current().DropHook(*this, Update);
}

void Behaviour::OnPhysicsStep()
{
    World::Current().DropHook(*this, PhysicsStep);
}

void Behaviour::OnLateUpdate()
{
    World::Current().DropHook(*this, LateUpdate);
}

bool Behaviour::CanRunRoutines() const
{
    // The enabled flag plays no part: a disabled behaviour on an active node may still run
    // routines.
    return node && node->IsActiveInHierarchy();
}

void Behaviour::Refresh()
{
    if (!_isBuilt)
        return;
    if (!_isCreated && !_isTornDown && node->IsActiveInHierarchy())
    {
        // Set before the hook, so that a Refresh from inside OnCreate does not create twice.
        _isCreated = true;
        Guarded(this, [this] { OnCreate(); });
    }

    const bool shouldRun = _isCreated && _isEnabled && !_isTornDown && node->IsActiveInHierarchy();
    if (shouldRun == _isRunning)
        return;
    _isRunning = shouldRun;
    if (shouldRun)
    {
        // Listed first: if OnEnable disables the behaviour, the nested Refresh takes it off the
        // list again.
        World::Current().List(*this);
        Guarded(this, [this] { OnEnable(); });
        return;
    }
    World::Current().Unlist(*this);
    if (_whileEnabled)
        _whileEnabled->Clear();
    Guarded(this, [this] { OnDisable(); });
}

void Behaviour::TearDown()
{
    if (std::exchange(_isTornDown, true))
        return;
    // With _isTornDown set this can only switch off, so OnDisable comes before OnDestroy and no
    // late OnCreate runs.
    Refresh();
    if (_isCreated)
        Guarded(this, [this] { OnDestroy(); });
}

}
