/*
 * Answers every read from a map in memory that is filled from the database when the store is
 * built. A change goes to the map first and is then queued as a statement under its key, so a read
 * sees it before it is on the disk. Save commits what has been queued.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Application.h"
#include "engine/storage/Database.h"

#include <map>

namespace engine::Preferences
{

namespace
{

struct Store
{
    // The value column has no declared type, so SQLite keeps integers, reals and text as they were
    // bound and the type survives a restart.
    Database database{App().DataFolder() / "preferences.db",
                      "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value)"};
    std::map<std::string, Database::Value, std::less<>> values;

    Store()
    {
        try
        {
            // A TEXT column can still hold a blob. The cast makes each key text, as
            // `std::get<std::string>` throws on anything else.
            for (Database::Row& row : database.Query("SELECT CAST(key AS TEXT), value FROM preferences"))
                values[std::get<std::string>(row[0])] = std::move(row[1]);
        }
        catch (const DataError& error)
        {
            Log::Error("Could not read the preferences: {}", error.what());
        }
    }
};

RunLocal<Store> store;

// The stored type has to match exactly: after SetInt("a", 3), GetFloat("a") gives the fallback and
// not 3.0.
template <class T>
T Get(std::string_view key, T fallback)
{
    const auto entry = store->values.find(key);
    const T* value = entry == store->values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

void Set(std::string_view name, const Database::Value& value)
{
    const std::string key(name);
    const auto [entry, isNew] = store->values.try_emplace(key, value);
    // Equality covers the type too, so replacing the integer 1 by the float 1.0 is written, while
    // setting the same value again queues nothing.
    if (!isNew && entry->second == value)
        return;
    entry->second = value;
    store->database.Queue(key, "REPLACE INTO preferences VALUES (?, ?)", {key, value});
}

}

int GetInt(std::string_view key, int fallback)
{
    return int(Get<std::int64_t>(key, fallback));
}

float GetFloat(std::string_view key, float fallback)
{
    return float(Get<double>(key, fallback));
}

std::string GetString(std::string_view key, std::string_view fallback)
{
    return Get(key, std::string(fallback));
}

bool HasKey(std::string_view key)
{
    return store->values.contains(key);
}

std::vector<std::string> KeysStartingWith(std::string_view prefix)
{
    std::vector<std::string> keys;
    const auto& values = store->values;
    // Keys with a common prefix are neighbours in the sorted map: for "ab" the loop takes "ab",
    // "ab1" and "abc" and stops at "b". An empty prefix gives every key.
    for (auto entry = values.lower_bound(prefix); entry != values.end() && entry->first.starts_with(prefix); ++entry)
        keys.push_back(entry->first);
    return keys;
}

void SetInt(std::string_view key, int value)
{
    Set(key, std::int64_t(value));
}

void SetFloat(std::string_view key, float value)
{
    Set(key, double(value));
}

void SetString(std::string_view key, std::string_view value)
{
    Set(key, std::string(value));
}

void DeleteKey(std::string_view name)
{
    // The copy is needed because DeleteAll passes a view of the map's own key, which `erase` frees
    // before the statement is queued.
    const std::string key(name);
    if (store->values.erase(key))
        store->database.Queue(key, "DELETE FROM preferences WHERE key = ?", {key});
}

void DeleteAll()
{
    // Deleting key by key leaves alone what another process has added to the file since it was
    // read.
    while (!store->values.empty())
        DeleteKey(store->values.begin()->first);
}

void Save()
{
    if (store.Exists())
        store->database.Commit();
}

}
