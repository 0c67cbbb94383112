#include "second_game/shop/SavedEntry.h"

#include "engine/core/Strings.h"
#include "engine/storage/Preferences.h"

#include <set>

namespace Quendal
{

namespace
{
constexpr std::string_view Axes = "XYZ";

std::string CounterOf(const std::string& name)
{
    return name + "_Count";
}
}

SavedEntry SavedEntry::Add(const std::string& name)
{
    // A damaged counter starts again, and steps over the indexes that are taken.
    const int highest = Preferences::GetInt(CounterOf(name), -1);
    SavedEntry entry{name, highest >= -1 && highest < 1'000'000'000 ? highest + 1 : 0};
    while (!Preferences::KeysStartingWith(entry.KeyOf("_")).empty())
        ++entry.index;
    Preferences::SetInt(CounterOf(name), entry.index);
    return entry;
}

std::vector<SavedEntry> SavedEntry::AllOf(const std::string& name)
{
    if (!Preferences::HasKey(CounterOf(name)))
        return {};

    // Goes by the keys that are there, not up to the counter, which may hold anything.
    std::set<int> indexes;
    for (const std::string& key : Preferences::KeysStartingWith(name))
    {
        const std::string rest = key.substr(name.size());
        if (const auto index = Strings::Parse<int>(rest.substr(0, rest.find("_Pos"))))
            indexes.insert(*index);
    }

    std::vector<SavedEntry> entries;
    for (const int index : indexes)
    {
        const SavedEntry entry{name, index};
        if (entry.Read("_Pos", Vec3(0)) != Vec3(0))
            entries.push_back(entry);
    }
    return entries;
}

void SavedEntry::WritePose(const Node& node) const
{
    for (int axis = 0; axis < 3; ++axis)
    {
        Preferences::SetFloat(KeyOf("_Pos") + Axes[axis], node.Position()[axis]);
        Preferences::SetFloat(KeyOf("_Rot") + Axes[axis], node.Angles()[axis]);
    }
}

Vec3 SavedEntry::Read(std::string_view what, Vec3 fallback) const
{
    Vec3 value;
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = Preferences::GetFloat(KeyOf(what) + Axes[axis], fallback[axis]);
    return IsFinite(value) ? value : fallback;
}

bool SavedEntry::Exists() const
{
    return Preferences::HasKey(KeyOf("_PosX"));
}

void SavedEntry::Delete() const
{
    Preferences::DeleteKey(KeyOf(""));
    for (const std::string_view what : {"_Pos", "_Rot", "_Scale"})
        for (const char axis : Axes)
            Preferences::DeleteKey(KeyOf(what) + axis);
}

}
