/*
 * Wraps a vector so that each change is made first and announced second, with the item's event
 * ahead of the count's. Handlers therefore see the list as it is after the change.
 */
#pragma once

#include "engine/core/Event.h"

#include <algorithm>

namespace engine
{

/// A list that tells its subscribers about every change, after making it.
template <class T>
class ObservableList
{
public:
    int Count() const { return static_cast<int>(_items.size()); }
    bool IsEmpty() const { return _items.empty(); }
    // Throws std::out_of_range for a bad index; a negative one turns into a huge unsigned number
    // and throws too.
    const T& operator[](int index) const { return _items.at(index); }
    const std::vector<T>& Items() const { return _items; }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    /// -1 when the item is not in the list.
    int IndexOf(const T& item) const
    {
        const auto found = std::find(_items.begin(), _items.end(), item);
        return found == _items.end() ? -1 : static_cast<int>(found - _items.begin());
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    void Add(T item)
    {
        // Stores a copy, so the event's argument stays valid even if a handler changes the list.
        _items.push_back(item);
        OnAdded(item);
        OnCountChanged.Publish(Count());
    }

    void RemoveAt(int index)
    {
        // Taken out before the erase, so handlers can still be given it. A bad index throws here,
        // before anything changes.
        const T item = std::move(_items.at(index));
        _items.erase(_items.begin() + index);
        OnRemoved(item);
        OnCountChanged.Publish(Count());
    }

    /// Removes the first equal item; false when there is none.
    bool Remove(const T& item)
    {
        const int index = IndexOf(item);
        if (index >= 0)
            RemoveAt(index);
        return index >= 0;
    }

    void Clear()
    {
        const bool wasEmpty = IsEmpty();
        _items.clear();
        // Announced even for a list that was already empty, whereas the count is published only if
        // there was something to remove.
        OnCleared();
        if (!wasEmpty)
            OnCountChanged.Publish(Count());
    }

    Event<T> OnAdded;
    Event<T> OnRemoved;
    Event<> OnCleared;
    Event<int> OnCountChanged;

private:
    std::vector<T> _items;
};

}
