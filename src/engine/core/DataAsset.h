#pragma once

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"

#include <map>

/// Tables of values, by resources path: "Configurations/GameConfigSO" is assets/Configurations/GameConfigSO.json.
namespace engine::DataAsset
{

inline std::filesystem::path FileOf(std::string_view path)
{
    return Files::Asset(std::string(path) + ".json");
}

/// The asset read into a T, or nullptr when there is no such file. Every call of a run gives the same live object.
template <class T>
T* Find(std::string_view path)
{
    static RunLocal<std::map<std::string, T, std::less<>>> loaded;
    if (const auto known = loaded->find(path); known != loaded->end())
        return &known->second;
    const std::filesystem::path file = FileOf(path);
    if (!std::filesystem::exists(file))
        return nullptr;
    return &loaded->emplace(path, Json::Load<T>(file)).first->second;
}

/// Like Find, but a missing asset raises an InvalidOperation with the message `whenMissing`.
template <class T>
T& Get(std::string_view path, const char* whenMissing = "_instance")
{
    if (T* asset = Find<T>(path))
        return *asset;
    throw InvalidOperation(whenMissing);
}

}
