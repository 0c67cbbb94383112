/*
 * Gives each living object a slot and a serial number, which is how a Lifetime tells whether its
 * object is still there. Slots are reused but serials are not, so an old Lifetime never matches
 * the slot's next object. Ending a lifetime also stops the tasks the object owns.
 */
#include "engine/core/Object.h"

#include "engine/core/Error.h"
#include "engine/tasks/detail/TaskState.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

namespace engine
{
namespace
{

// These outlast a run, so that a Ref left over from one run reads as empty in the next.
constinit std::vector<Object*> objects;
constinit std::vector<std::uint32_t> freeSlots;
// Raised before use, so the first serial is 1 and 0 can mean a free slot.
std::uint32_t lastSerial = 0;

}

Object::Object()
{
    BeginLifetime();
}

Object::~Object()
{
    EndLifetime();
}

void Object::BeginLifetime()
{
    // A new slot goes through the free list too. Both vectors grow together because one slot
    // number indexes them both.
    if (freeSlots.empty())
    {
        freeSlots.push_back(static_cast<std::uint32_t>(objects.size()));
        objects.push_back(nullptr);
        detail::objectSerials.push_back(0);
    }
    _lifetime._slot = freeSlots.back();
    _lifetime._serial = ++lastSerial;
    freeSlots.pop_back();
    objects[_lifetime._slot] = this;
    detail::objectSerials[_lifetime._slot] = _lifetime._serial;
}

void Object::EndLifetime()
{
    // The destructor comes here again after an early EndLifetime; the second call does nothing.
    if (!_lifetime.IsAlive())
        return;
    // Cleared before the tasks stop, so code that runs while they stop already finds Refs to this
    // object empty. The old pointer stays in `objects`, but ObjectOf checks the serial first.
    detail::objectSerials[_lifetime._slot] = 0;
    freeSlots.push_back(_lifetime._slot);
    StopTasks();
}

std::string Object::DebugName() const
{
    const char* mangled = typeid(*this).name();
    // The demangler allocates with malloc, hence std::free.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                      &std::free);
    return name ? name.get() : mangled;
}

void Object::StopTasks()
{
    // The list is emptied first, so a task that leaves it on stopping cannot disturb the loop.
    for (const auto& task : std::exchange(_tasks, {}))
        task->Stop();
}

void Object::StopRoutines()
{
    StopTasksIf([](const detail::TaskState& task, std::string_view) { return task.isRoutine; });
}

void Object::StopTasksIf(bool (*matches)(const detail::TaskState&, std::string_view), std::string_view name)
{
    // A copy, since a stopped task leaves the list.
    for (const auto& task : std::vector(_tasks))
        if (matches(*task, name))
            task->Stop();
}

bool Object::HasTaskNamed(std::string_view name) const
{
    return std::ranges::any_of(_tasks, [name](const auto& task) { return task->name == name; });
}

std::size_t Object::LiveCount()
{
    return objects.size() - freeSlots.size();
}

Object* ObjectOf(Lifetime lifetime)
{
    return lifetime.IsAlive() ? objects[lifetime._slot] : nullptr;
}

void ReportUncaught(Lifetime owner)
{
    const Object* object = ObjectOf(owner);
    ReportUncaught(object ? object->DebugName() : "a destroyed object");
}

}
