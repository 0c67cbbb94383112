/*
 * Hands out the object returned last and creates one only when none is idle. The pool holds Refs,
 * so it neither keeps its objects alive nor tracks those taken.
 */
#pragma once

#include "engine/core/Error.h"
#include "engine/core/Ref.h"

#include <algorithm>
#include <functional>

namespace engine
{

/// Keeps idle objects for reuse.
template <class T>
class ObjectPool
{
public:
    struct Options
    {
        // Must be set before Take or Fill needs a new object, and must return a live one; the
        // other callbacks may be left empty.
        std::function<Ref<T>()> create;
        std::function<void(T&)> onTake;
        std::function<void(T&)> onReturn;
        std::function<void(T&)> destroy;
        /// Returning an object twice throws.
        bool checksDoubleReturn = true;
        // Only reserves storage; it creates nothing and limits nothing.
        int capacity = 10;
        /// An object returned beyond this many idle ones is destroyed.
        int maxIdle = 10000;
    };

    ObjectPool() = default;
    explicit ObjectPool(Options options) : _options(std::move(options)) { _idle.reserve(_options.capacity); }

    T& Take()
    {
        // An idle object may have been destroyed elsewhere while it waited.
        RemoveEmpty(_idle);
        if (_idle.empty())
            _idle.push_back(_options.create());
        T& object = *_idle.back();
        _idle.pop_back();
        if (_options.onTake)
            _options.onTake(object);
        return object;
    }

    void Return(T& object)
    {
        // Checked before onReturn, so a refused object is not reset again. The search covers all
        // idle objects.
        if (_options.checksDoubleReturn && std::ranges::count(_idle, Ref<T>(object)) > 0)
            throw InvalidOperation("The object has already been returned to the pool");
        if (_options.onReturn)
            _options.onReturn(object);
        // onReturn has already run for an object that finds no room here.
        if (IdleCount() < _options.maxIdle)
            _idle.push_back(object);
        else if (_options.destroy)
            _options.destroy(object);
    }

    /// Makes idle objects until there are `count`.
    void Fill(int count)
    {
        // Calls neither onTake nor onReturn, and does not look at maxIdle.
        while (IdleCount() < count)
            _idle.push_back(_options.create());
    }

    int IdleCount() const { return static_cast<int>(_idle.size()); }

private:
    Options _options;
    std::vector<Ref<T>> _idle;
};

}
