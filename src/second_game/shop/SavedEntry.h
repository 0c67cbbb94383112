#pragma once

#include "engine/Engine.h"
#include "engine/core/Decimal.h"

namespace Quendal
{

/// The keys of one placed copy of an equipment or a product, such as "Rack12_PosX". It saves nothing by itself.
struct SavedEntry
{
    /// Takes the next index of that name. None is ever used twice.
    static SavedEntry Add(const std::string& name);
    /// The entries that have not been deleted, by index.
    static std::vector<SavedEntry> AllOf(const std::string& name);

    void WritePose(const Node& node) const;
    /// `what` is "_Pos", "_Rot" or "_Scale".
    Vec3 Read(std::string_view what, Vec3 fallback) const;
    bool Exists() const;
    /// Its slot keys stay.
    void Delete() const;
    std::string SlotKey(int slot) const { return KeyOf("_Item") + std::to_string(slot); }
    std::string KeyOf(std::string_view ending) const { return fmt::format("{0}{1}{2}", name, index, ending); }

    std::string name;
    int index = 0;
};

}
