/*
 * Extends std::map with reads that have a fallback, and with a pair of parallel lists for
 * serializing. The map holds the live data; the lists match it only just after OnBeforeSerialize
 * or OnAfterDeserialize.
 */
#pragma once

#include "app/Namespaces.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"

#include <map>
#include <vector>

namespace Services::SaveLoadService
{

/// The map type of the save containers.
template <class TKey, class TValue>
class SerializableDictionary : public std::map<TKey, TValue>
{
public:
    using std::map<TKey, TValue>::map;

    // Unlike operator[], a miss adds no entry: GetValue("gold", 5) on an empty map returns 5 and
    // leaves it empty.
    TValue GetValue(const TKey& key, TValue defaultValue = {}) const
    {
        const auto entry = this->find(key);
        return entry == this->end() ? defaultValue : entry->second;
    }

    void SetValue(const TKey& key, TValue value) { this->insert_or_assign(key, std::move(value)); }

    /// Mirrors the map into `keys` and `values`, for a serializer that knows only lists.
    void OnBeforeSerialize()
    {
        // Without clearing, a second call would append every entry again.
        keys.clear();
        values.clear();
        for (const auto& [key, value] : *this)
        {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    /// Rebuilds the map from `keys` and `values`.
    void OnAfterDeserialize()
    {
        this->clear();
        if (keys.size() != values.size())
            engine::Log::Error("Tried to deserialize a SerializableDictionary, but the amount of keys ({}) does not "
                               "match the number of values ({}) which indicates that something went wrong",
                               keys.size(), values.size());
        // Surplus values are ignored, but a surplus key makes at() throw: with three keys and two
        // values, the third pass fails.
        for (size_t i = 0; i < keys.size(); ++i)
            if (!this->emplace(keys[i], values.at(i)).second)
                throw engine::DataError("A key occurs twice");
    }

    std::vector<TKey> keys;
    std::vector<TValue> values;
};

}
