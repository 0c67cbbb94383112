#pragma once

#include "engine/core/RunLocal.h"

#include <map>
#include <memory>
#include <string>

namespace engine::detail
{

/// Assets by path, each made once.
void ReleaseUnusedModels();
void ReleaseUnusedTextures();

template <class Asset>
class AssetCache
{
public:
    template <class Make>
    const std::shared_ptr<Asset>& Get(std::string_view path, Make make)
    {
        auto found = _assets.find(path);
        if (found == _assets.end())
            found = _assets.emplace(path, make()).first;
        return found->second;
    }

    /// Forgets the assets that only the cache still holds.
    void ReleaseUnused()
    {
        std::erase_if(_assets, [](const auto& entry) { return entry.second.use_count() == 1; });
    }

private:
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> _assets;
};

}
