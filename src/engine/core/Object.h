#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine
{

class Object;

namespace detail
{
class TaskState;
/// The serial number of the object in each slot; 0 for a free slot.
inline constinit std::vector<std::uint32_t> objectSerials;
}

/// Tells whether an object is still there. Whatever takes an owner takes one of these; pass `this`.
class Lifetime
{
public:
    Lifetime() = default;
    Lifetime(const Object* object);
    Lifetime(const Object& object);

    bool IsAlive() const { return _serial != 0 && detail::objectSerials[_slot] == _serial; }

    /// Older objects come first, so the order is the same in every run.
    auto operator<=>(const Lifetime&) const = default;

private:
    friend class Object;
    friend Object* ObjectOf(Lifetime);

    std::uint32_t _serial = 0;
    std::uint32_t _slot = 0;
};

/// The base of whatever can be held by a Ref or own tasks, tweens and subscriptions: nodes, behaviours,
/// services, states. What it owns ends with it.
class Object
{
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// What the log calls this object.
    virtual std::string DebugName() const;

    /// Stops every task and routine that this object owns.
    void StopTasks();
    /// Stops its routines only.
    void StopRoutines();

    /// How many objects are alive in this process.
    static std::size_t LiveCount();

protected:
    /// Ends all that the object owns and empties its Refs, ahead of the destructors.
    void EndLifetime();
    void BeginLifetime();
    void StopTasksIf(bool (*matches)(const detail::TaskState&, std::string_view), std::string_view name = {});
    bool HasTaskNamed(std::string_view name) const;

private:
    friend class Lifetime;
    friend class Container;
    friend class detail::TaskState;

    virtual bool CanRunRoutines() const { return true; }

    Lifetime _lifetime;
    std::vector<std::shared_ptr<detail::TaskState>> _tasks;
};

/// An owner for what must end before its object does, such as the subscriptions of one visit to a state.
class Scope final : public Object
{
public:
    /// Ends everything owned so far. The scope can then be used again.
    void Clear()
    {
        EndLifetime();
        BeginLifetime();
    }
};

inline Lifetime::Lifetime(const Object* object) : Lifetime(object ? object->_lifetime : Lifetime()) {}

inline Lifetime::Lifetime(const Object& object) : Lifetime(object._lifetime) {}

/// The object behind a lifetime, or null once it is gone.
Object* ObjectOf(Lifetime lifetime);
/// Logs and counts the exception being handled, under the name of `owner`.
void ReportUncaught(Lifetime owner);

/// Calls `call`; an exception is reported under the name of `owner` and ends only that call.
template <class Call>
void Guarded(Lifetime owner, Call&& call)
{
    try
    {
        call();
    }
    catch (...)
    {
        ReportUncaught(owner);
    }
}

}
