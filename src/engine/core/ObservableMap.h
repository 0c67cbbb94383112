#pragma once

#include "engine/core/Error.h"
#include "engine/core/Event.h"

#include <algorithm>

namespace engine
{

/// A small map, kept in the order of insertion, that tells its subscribers about every change after making it.
template <class Key, class Value>
class ObservableMap
{
public:
    int Count() const { return static_cast<int>(_entries.size()); }
    bool IsEmpty() const { return _entries.empty(); }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    /// Null when the key is not in the map.
    const Value* Find(const Key& key) const
    {
        const auto found = std::ranges::find(_entries, key, &Entry::first);
        return found == _entries.end() ? nullptr : &found->second;
    }

    const Value& At(const Key& key) const
    {
        if (const Value* value = Find(key))
            return *value;
        throw InvalidOperation("The key is not in the map");
    }

    /// Adds the entry, or replaces its value; a replacement is announced even when the value is equal.
    void Set(Key key, Value value)
    {
        const auto found = std::ranges::find(_entries, key, &Entry::first);
        if (found != _entries.end())
        {
            found->second = value;
            OnReplaced(key, value);
        }
        else
        {
            _entries.emplace_back(key, value);
            OnAdded(key, value);
        }
        OnChanged();
    }

    bool Remove(const Key& key)
    {
        const auto found = std::ranges::find(_entries, key, &Entry::first);
        if (found == _entries.end())
            return false;
        const Entry removed = std::move(*found);
        _entries.erase(found);
        OnRemoved(removed.first, removed.second);
        OnChanged();
        return true;
    }

    void Clear()
    {
        _entries.clear();
        OnCleared();
        OnChanged();
    }

    Event<Key, Value> OnAdded;
    Event<Key, Value> OnReplaced;
    Event<Key, Value> OnRemoved;
    Event<> OnCleared;
    /// Follows each of the four above.
    Event<> OnChanged;

private:
    using Entry = std::pair<Key, Value>;

    std::vector<Entry> _entries;
};

}
