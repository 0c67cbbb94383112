/*
 * Keeps the pose of each placed copy under one float key per axis, and a counter per name with the
 * highest index handed out. Adding raises the counter, listing walks from 0 up to it, and deleting
 * leaves it alone, so the indices can have gaps.
 */
#include "second_game/shop/SavedEntry.h"

#include "engine/storage/Preferences.h"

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
    // With no counter stored, -1 makes the first index 0; a stored 4 gives 5.
    const SavedEntry entry{name, Preferences::GetInt(CounterOf(name), -1) + 1};
    Preferences::SetInt(CounterOf(name), entry.index);
    return entry;
}

std::vector<SavedEntry> SavedEntry::AllOf(const std::string& name)
{
    std::vector<SavedEntry> entries;
    const int highest = Preferences::GetInt(CounterOf(name), -1);
    // A deleted entry has no position keys, so it reads as the zero fallback and is left out.
    for (int index = 0; index <= highest; ++index)
        if (const SavedEntry entry{name, index}; entry.Read("_Pos", Vec3(0)) != Vec3(0))
            entries.push_back(entry);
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
    return value;
}

bool SavedEntry::Exists() const
{
    return Preferences::HasKey(KeyOf("_PosX"));
}

void SavedEntry::Delete() const
{
    // An empty ending gives the bare key, such as "Rack12".
    Preferences::DeleteKey(KeyOf(""));
    for (const std::string_view what : {"_Pos", "_Rot", "_Scale"})
        for (const char axis : Axes)
            Preferences::DeleteKey(KeyOf(what) + axis);
}

}
